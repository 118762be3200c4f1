#pragma once

namespace engine {
class Component;
}

namespace kit {
class Widget;
}

namespace Tavrin {

// Greys out what is locked or unavailable. Each ignores a missing widget.
class UIGrayTool {
public:
    static void setSprite(kit::Widget* sprite, bool gray);
    static constexpr auto& setLabel = setSprite;
    static constexpr auto& setTexture = setSprite;
    // The first sprite and the first label at or below the button's object.
    static void setButton(const engine::Component* button, bool gray);
};

}  // namespace Tavrin
