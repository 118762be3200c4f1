/*
 * Reads the mouse on the scene's input event and turns it into hover, press, drag, release, click,
 * drop and wheel calls on the handlers of the objects concerned. Update first refreshes what lies
 * under the pointer, and the later steps build on that. Press decides whether drags go to the
 * object or to a scroll view around it, and the choice holds until Release clears it.
 */
#include "kit/input/Pointer.h"

#include <algorithm>

#include "base/FirstUse.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "kit/input/HitTest.h"
#include "kit/input/PointerHandler.h"
#include "kit/widgets/ScrollView.h"
#include "kit/widgets/UiRoot.h"

namespace kit {

using engine::Input;
using engine::Ref;
using engine::SceneObject;

namespace {

// A handler that throws, or destroys the object, leaves the pointer's own state in order.
template <class... Parameters, class... Arguments>
void Send(const Ref<SceneObject>& node, void (PointerHandler::*event)(Parameters...),
          Arguments... arguments) {
    if (!node) return;
    for (PointerHandler* handler : HandlersOf(*node)) {
        // Checked again before each handler, since an earlier one may have destroyed the object
        // and with it the handlers still in the list.
        if (node) engine::Guard([&] { (handler->*event)(arguments...); });
    }
}

bool AnyHandler(const SceneObject& node, bool (PointerHandler::*takes)() const) {
    return std::ranges::any_of(HandlersOf(node), takes);
}

}  // namespace

Pointer& Pointer::Get() {
    return base::FirstUse<Pointer>();
}

Pointer::Pointer() {
    engine::Scene::Get().onInput += {this, &Pointer::Update};
}

engine::Vec3 Pointer::WorldPosition(const SceneObject& seenWith) const {
    return UiRoot::Of(seenWith)->ScreenToWorld(position_);
}

engine::Vec3 Pointer::WorldDelta(const SceneObject& seenWith) const {
    return WorldPosition(seenWith) - UiRoot::Of(seenWith)->ScreenToWorld(position_ - delta_);
}

void Pointer::Update() {
    const bool moved = std::exchange(position_, Input::MousePosition()) != Input::MousePosition();
    const bool clicking = Input::MouseWentDown() || Input::MouseWentUp();
    if (moved || clicking || Input::Wheel() != 0 || (hovered_ && !hovered_->ActiveInHierarchy())) {
        // Building the map walks the whole interface, so a still pointer keeps its last result.
        underPointer_ = HitMap().At(position_);
    }

    // This order lets a press and release within one frame still arrive as both, the press first.
    if (Input::MouseWentDown()) Press();
    if (down_ && moved) Drag();
    if (down_ && !Input::MouseHeld()) Release();
    if (Input::Wheel() != 0) Scroll(Input::Wheel());

    // While it is down the pointer lights only what it would click.
    const bool wouldClick = !down_ || (!dragging_ && underPointer_ == pressed_);
    Hover(wouldClick ? underPointer_ : nullptr);
}

void Pointer::Hover(SceneObject* node) {
    if (node == hovered_) return;
    // The new object is stored before the old one hears of it, so a handler that asks Hovered()
    // gets the new one.
    Send(std::exchange(hovered_, node), &PointerHandler::OnHover, false);
    Send(hovered_, &PointerHandler::OnHover, true);
}

void Pointer::Press() {
    down_ = true;
    dragging_ = false;
    reported_ = position_;
    pressed_ = underPointer_;
    if (!pressed_) return;

    const bool ownDrags = AnyHandler(*pressed_, &PointerHandler::TakesDrags);
    scrolled_ = ownDrags ? nullptr : pressed_->GetComponentInParent<ScrollView>();
    // Where a drag would do nothing, an unsteady finger still clicks.
    draggable_ = ownDrags || scrolled_;
    if (scrolled_) scrolled_->Press(true);
    Send(pressed_, &PointerHandler::OnPress, true);
}

void Pointer::Drag() {
    if (!draggable_ || (!dragging_ && engine::Distance(position_, reported_) < kDragThreshold)) return;
    dragging_ = true;
    // The first drag event includes the way to the threshold: after a press at (100, 100), a move
    // to (105, 100) reports nothing and one to (110, 100) then reports (10, 0).
    delta_ = position_ - std::exchange(reported_, position_);
    if (scrolled_) {
        scrolled_->Drag();
    } else {
        Send(pressed_, &PointerHandler::OnDrag, delta_);
    }
    delta_ = {0, 0};
}

void Pointer::Release() {
    const bool overPressed = underPointer_ == pressed_;
    if (dragging_ && !scrolled_ && !overPressed) Send(underPointer_, &PointerHandler::OnDrop, pressed_.Get());
    if (scrolled_) scrolled_->Press(false);
    Send(pressed_, &PointerHandler::OnPress, false);
    if (!dragging_ && overPressed) Send(pressed_, &PointerHandler::OnClick);

    // Cleared after the events, so that their handlers can still ask Pressed() and IsDragging().
    down_ = dragging_ = draggable_ = false;
    pressed_ = nullptr;
    scrolled_ = nullptr;
}

void Pointer::Scroll(float notches) {
    if (!underPointer_) return;
    if (AnyHandler(*underPointer_, &PointerHandler::TakesWheel)) {
        Send(underPointer_, &PointerHandler::OnScroll, notches);
    } else if (ScrollView* view = underPointer_->GetComponentInParent<ScrollView>()) {
        view->Scroll(notches);
    }
}

}  // namespace kit
