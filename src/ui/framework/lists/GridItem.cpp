/*
 * Names a grid's cells and fills or greys their widgets, leaving texts and sprites to Fill.
 */
#include "ui/framework/lists/GridItem.h"

#include <fmt/core.h>

#include "kit/widgets/Button.h"
#include "kit/widgets/Sprite.h"
#include "ui/framework/Fill.h"
#include "ui/framework/widgets/UIGrayTool.h"

namespace Tavrin {

// Four digits are the minimum, not a limit: 12 gives "Item0012" and 10000 gives "Item10000".
std::string GridItem::CellName(int index) {
    return fmt::format("Item{:04}", index);
}

void GridItem::SetLable(kit::Label* label, const std::string& text) {
    Fill::SetText(label, text);
}

void GridItem::SetSpi(kit::Sprite* sprite, const std::string& name) {
    Fill::SetSprite(sprite, name);
}

void GridItem::EnableButton(kit::Button* button, bool enable) {
    // Sprites are greyed or restored only when the state really changes.
    if (!button || button->Enabled() == enable) return;
    button->SetEnabled(enable);
    for (const char* path : {"Background", "Background/Background"}) {
        UIGrayTool::setSprite(findComponent<kit::Sprite>(path, &button->Node()), !enable);
    }
}

}  // namespace Tavrin
