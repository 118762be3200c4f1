#pragma once

#include "base/Lifetime.h"
#include "engine/Math.h"
#include "engine/scene/Ref.h"

namespace kit {

class ScrollView;

// Turns the mouse, or the first finger, into the events of PointerHandler. It starts with the first UiRoot.
//
// A press belongs to the object it began on until its release. The release brings, in this order: the drop to
// the object now under the pointer (after a drag), the release itself, and the click (when there was no
// drag).
class Pointer : public base::Tracked {
public:
    // A press becomes a drag once it has moved this many screen pixels.
    static constexpr float kDragThreshold = 8;

    static Pointer& Get();
    Pointer();

    // In screen pixels from the bottom left.
    engine::Vec2 Position() const { return position_; }
    // During a drag event, the movement that it reports.
    engine::Vec2 Delta() const { return delta_; }
    // The same two in the world, as seen by the camera that draws an object of the interface.
    engine::Vec3 WorldPosition(const engine::SceneObject& seenWith) const;
    engine::Vec3 WorldDelta(const engine::SceneObject& seenWith) const;

    engine::Ref<engine::SceneObject> Pressed() const { return pressed_; }
    engine::Ref<engine::SceneObject> Hovered() const { return hovered_; }
    bool IsDragging() const { return dragging_; }

private:
    void Update();
    void Hover(engine::SceneObject* node);
    void Press();
    void Drag();
    void Release();
    void Scroll(float notches);

    engine::Vec2 position_{0, 0};
    engine::Vec2 delta_{0, 0};
    engine::Vec2 reported_{0, 0};  // Where the press began, or the last drag event left off.
    engine::Ref<engine::SceneObject> underPointer_;
    engine::Ref<engine::SceneObject> hovered_;
    engine::Ref<engine::SceneObject> pressed_;
    engine::Ref<ScrollView> scrolled_;
    bool down_ = false;
    bool draggable_ = false;
    bool dragging_ = false;
};

}  // namespace kit
