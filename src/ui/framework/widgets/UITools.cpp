/*
 * Stateless helpers that place line sprites and convert positions for widgets; the unit conversion
 * relies on UIScreenSize having measured the screen.
 */
#include "ui/framework/widgets/UITools.h"

#include "engine/render/Screen.h"
#include "kit/widgets/Panel.h"
#include "kit/widgets/Widget.h"
#include "ui/framework/widgets/UIScreenSize.h"

namespace Tavrin {

using engine::Vec2;

void UITools::lineTo(kit::Widget& sprite, Vec2 from, Vec2 to) {
    const Vec2 line = to - from;
    const float angle = engine::Angle({line, 0}, engine::kRight);
    sprite.Node().SetLocalPosition({from, 0});
    // The angle carries no sign, so a line running downwards is negated: a step of (3, -3) turns
    // the sprite by -45 degrees.
    sprite.Node().SetLocalEulerAngles({0, 0, line.y < 0 ? -angle : angle});
    sprite.SetWidth(std::trunc(engine::Length(line)));
}

Vec2 UITools::touchPosToUiPos(Vec2 position) {
    return position - Vec2(engine::Screen::Width() / 2, engine::Screen::Height() / 2);
}

Vec2 UITools::screenPosToCameraPos(Vec2 position) {
    // With 1280 units across 1920 pixels, (960, 300) becomes (640, 200).
    return position * (static_cast<float>(UIScreenSize::camW()) / UIScreenSize::sw());
}

Vec2 UITools::getPanelFinalClipSize(const kit::Panel& panel) {
    return panel.Size();
}

}  // namespace Tavrin
