#pragma once

#include "engine/Math.h"

namespace engine {
class SceneObject;
}

namespace kit {

// The second base of a component that wants the pointer events of its own object, which then takes the
// pointer over its HitRect. To listen to another object, use EventListener.
class PointerHandler {
public:
    virtual void OnHover(bool over) {}
    // The release comes even when the object was deactivated in between.
    virtual void OnPress(bool pressed) {}
    // After a release over the object, unless the press became a drag.
    virtual void OnClick() {}
    // Screen pixels since the last call.
    virtual void OnDrag(engine::Vec2 delta) {}
    // A drag that began on another object has ended over this one. That object may be gone.
    virtual void OnDrop(engine::SceneObject* dragged) {}
    virtual void OnScroll(float notches) {}

    // True keeps presses and drags from the scroll view around the object. The handler may pass them on.
    virtual bool TakesDrags() const { return false; }
    // The same for the wheel.
    virtual bool TakesWheel() const { return false; }
    virtual bool ListensWhileDisabled() const { return false; }

protected:
    ~PointerHandler() = default;
};

}  // namespace kit
