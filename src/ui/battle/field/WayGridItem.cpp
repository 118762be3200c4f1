/*
 * Marks a lane with the icon that init finds and hides, so init must run before the other methods,
 * which use that icon unchecked.
 */
#include "ui/battle/field/WayGridItem.h"

#include <cmath>

#include "kit/widgets/Sprite.h"

namespace Tavrin {

void WayGridItem::init(engine::SceneObject* cell) {
    GridItem::init(cell);
    wayIcon_ = findComponent<kit::Sprite>("Tip");
    ShowTip(false);
}

void WayGridItem::SetPos(engine::Vec3 position, engine::Vec2 size) {
    wayIcon_->SetSize({std::trunc(size.x), std::trunc(size.y)});
    wayIcon_->Node().SetPosition(position);
}

void WayGridItem::ShowTip(bool show) {
    wayIcon_->Node().SetActive(show);
}

void WayGridItem::SetEanble(bool enabled) {
    enable_ = enabled;
    // Enabling does not bring the mark back; that takes a ShowTip call.
    if (!enabled) ShowTip(false);
}

}  // namespace Tavrin
