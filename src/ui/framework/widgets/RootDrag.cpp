/*
 * Moves a layer by drag deltas and keeps it within its limits. Drags reach onDrag from the layer's
 * own listener, from a RootDragObject below it or from the scroll calls. A layer with a root hands
 * them up; the one without a root moves and raises OnReposition, from which its followers set
 * their own place.
 */
#include "ui/framework/widgets/RootDrag.h"

#include "base/FirstUse.h"
#include "engine/resources/Fields.h"
#include "kit/input/EventListener.h"
#include "ui/framework/widgets/UIScreenSize.h"
#include "ui/framework/widgets/UITools.h"

namespace Tavrin {

ENGINE_COMPONENT(RootDrag);
ENGINE_COMPONENT(RootDragObject);

engine::Ref<RootDrag> RootDrag::Current() {
    return base::FirstUse<engine::Ref<RootDrag>>();
}

void RootDrag::Describe(engine::Fields& fields) {
    fields.Optional("root", root_);
    fields("posScale", posScale_);
    fields("left", left);
    fields("right", right);
    fields("top", top);
    fields("bottom", bottom);
    fields("dragType", dragType);
    fields.Optional("goRelatedHead", goRelatedHead_);
    fields.Optional("goRelatedTail", goRelatedTail_);
    fields.Method("scrollToLeft", this, &RootDrag::scrollToLeft);
    fields.Method("scrollToRight", this, &RootDrag::scrollToRight);
}

void RootDrag::OnWake() {
    base::FirstUse<engine::Ref<RootDrag>>() = this;
}

void RootDrag::OnStart() {
    kit::EventListener::Get(this).onDrag = {this, &RootDrag::onDrag};
    if (root_) root_->OnReposition += {this, &RootDrag::onRootReposition};
}

void RootDrag::onDrag(engine::SceneObject* dragged, engine::Vec2 delta) {
    delta = UITools::screenPosToCameraPos(delta);
    if (root_) return root_->onDrag(dragged, delta);

    engine::Vec3 position = Node().LocalPosition();
    if (dragType != DragType::Vertical) position.x = ClampAcross(position.x + delta.x);
    if (dragType != DragType::Horizontal) position.y = ClampUpright(position.y + delta.y);
    Node().SetLocalPosition(position);
    OnReposition(&Node());
}

// With left -100, right 1060 and a camera width of 960, x stays from -100 to 100. Each related
// object is tested before the clamp on its side, so it is hidden only when the drag would pass
// that limit: a wanted x of 130 hides the head object and returns 100, while exactly 100 leaves it
// shown.
float RootDrag::ClampAcross(float x) {
    const float head = -left;
    const float tail = UIScreenSize::camW() - right;
    if (goRelatedHead_) goRelatedHead_->SetActive(x <= head);
    x = std::min(x, head);
    if (goRelatedTail_) goRelatedTail_->SetActive(x >= tail);
    return std::max(x, tail);
}

// With top -100, bottom 740 and a camera height of 640, y stays from -100 to 100.
float RootDrag::ClampUpright(float y) const {
    return y < top ? top : std::min<float>(y, bottom - UIScreenSize::camH());
}

// Goes through onDrag, so the limits and the dragType of the layer that moves still apply.
void RootDrag::scrollTo(engine::Vec2 position) {
    const engine::Vec2 middle(UIScreenSize::camW() / 2, UIScreenSize::camH() / 2);
    onDrag(&Node(), middle - position - engine::Vec2(Node().LocalPosition()));
}

void RootDrag::onRootReposition(engine::SceneObject* rootLayer) {
    // The z of 1 is scaled too, so posScale_.z becomes the layer's z: a root at (100, 20) with a
    // scale of (0.5, 1, 2) puts it at (50, 20, 2).
    Node().SetLocalPosition(engine::Vec3(engine::Vec2(rootLayer->LocalPosition()), 1) * posScale_);
}

void RootDragObject::OnStart() {
    // The search starts at the parent, so a RootDrag on this same object is passed over; with none
    // above, no handler is set.
    const auto layer = Node().Parent() ? Node().Parent()->GetComponentInParent<RootDrag>() : nullptr;
    if (layer) kit::EventListener::Get(this).onDrag = {layer.Get(), &RootDrag::onDrag};
}

}  // namespace Tavrin
