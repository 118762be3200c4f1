#pragma once

#include "base/Delegate.h"
#include "engine/resources/Handler.h"
#include "engine/scene/Behaviour.h"
#include "kit/input/PointerHandler.h"

namespace kit {

class Sprite;

// Shows a fraction by filling its child "Foreground", and keeps "Thumb", beside it, at the filled edge.
class ProgressBar : public engine::Behaviour {
public:
    float Value() const { return value_; }
    // Clamps to 0..1, and announces a change.
    void SetValue(float value);

    engine::Ref<Sprite> Foreground() const { return foreground_; }

    void Describe(engine::Fields& fields) override;

    engine::Handler change;
    base::Event<float> onChange;

protected:
    void OnWake() override { ShowValue(); }
    // By now an anchor has given the foreground its size.
    void OnStart() override { ShowValue(); }

private:
    void ShowValue();

    float value_ = 1;
    engine::Ref<Sprite> foreground_;
    engine::Ref<engine::SceneObject> thumb_;
};

// A bar that the player sets by pressing or dragging.
class Slider : public ProgressBar, public PointerHandler {
public:
    void Describe(engine::Fields& fields) override;

    int steps = 0;  // Snaps to this many equal parts; 0 for none.

protected:
    bool TakesDrags() const override { return true; }
    void OnPress(bool pressed) override;
    void OnDrag(engine::Vec2 delta) override { FollowPointer(); }

private:
    void FollowPointer();
};

}  // namespace kit
