#pragma once

#include "engine/Math.h"

namespace kit {
class Panel;
class Widget;
}  // namespace kit

namespace Tavrin {

// Geometry for widgets.
class UITools {
public:
    // Stretches a sprite, whose pivot is at its left, from one local point to another.
    static void lineTo(kit::Widget& sprite, engine::Vec2 from, engine::Vec2 to);
    // From the screen's corner to its middle.
    static engine::Vec2 touchPosToUiPos(engine::Vec2 position);
    // From pixels to UI units.
    static engine::Vec2 screenPosToCameraPos(engine::Vec2 position);
    // Zero for a panel that does not clip.
    static engine::Vec2 getPanelFinalClipSize(const kit::Panel& panel);
};

}  // namespace Tavrin
