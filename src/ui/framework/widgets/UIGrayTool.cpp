/*
 * Passes a grey flag on to widgets; a button's sprite and label are handed over even when null,
 * since setSprite makes the test.
 */
#include "ui/framework/widgets/UIGrayTool.h"

#include "kit/widgets/Label.h"
#include "kit/widgets/Sprite.h"

namespace Tavrin {

void UIGrayTool::setSprite(kit::Widget* sprite, bool gray) {
    if (sprite) sprite->SetGray(gray);
}

void UIGrayTool::setButton(const engine::Component* button, bool gray) {
    if (!button) return;
    setSprite(button->Node().GetComponentInChildren<kit::Sprite>(), gray);
    setLabel(button->Node().GetComponentInChildren<kit::Label>(), gray);
}

}  // namespace Tavrin
