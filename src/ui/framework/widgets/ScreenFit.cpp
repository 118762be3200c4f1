/*
 * Fits an object by its local scale: one component covers the view and turns the overhang into
 * drag limits, the other sets a ratio of image to screen once on waking.
 */
#include "ui/framework/widgets/ScreenFit.h"

#include "base/Numbers.h"
#include "engine/render/Screen.h"
#include "engine/resources/Fields.h"
#include "kit/widgets/Image.h"
#include "kit/widgets/UiRoot.h"
#include "ui/framework/widgets/RootDrag.h"
#include "ui/framework/widgets/UIScreenSize.h"

namespace Tavrin {

ENGINE_COMPONENT(UIAutoScale);
ENGINE_COMPONENT(UIFullScreen);

void UIAutoScale::Describe(engine::Fields& fields) {
    fields("width", width_);
    fields("height", height_);
    fields("strech", strech_);
}

void UIAutoScale::OnStart() {
    const engine::Vec2 view = kit::UiRoot::Of(Node())->ViewSize();
    // The larger ratio wins, so both axes are covered: 1552 by 1500 in a view of 1940 by 1200
    // gives max(1.25, 0.8) = 1.25.
    const float scale = std::max({view.x / width_, view.y / height_, strech_ ? 1.0f : 0.0f});
    Node().SetLocalScale({scale, scale, 1});

    const auto drag = GetComponent<RootDrag>();
    if (!drag) return;
    // Half of what sticks out on each axis: 1500 * 1.25 = 1875 in a height of 1200 leaves 337.5,
    // so top is -337 and bottom is 337 plus the camera height.
    const engine::Vec2 overhang = (engine::Vec2(width_, height_) * scale - view) / 2.0f;
    drag->left = base::TruncateToInt(-overhang.x);
    drag->right = base::TruncateToInt(overhang.x) + UIScreenSize::camW();
    drag->top = base::TruncateToInt(-overhang.y);
    drag->bottom = base::TruncateToInt(overhang.y) + UIScreenSize::camH();
}

void UIFullScreen::OnWake() {
    if (const auto image = GetComponent<kit::Image>())
        Node().SetLocalScale({image->Size() / engine::Screen::Size(), 1});
}

}  // namespace Tavrin
