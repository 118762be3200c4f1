#pragma once

#include "engine/scene/Behaviour.h"
#include "kit/input/PointerHandler.h"

namespace Tavrin {

class LevelInfo;

// Restyles the child "Label(Name)" after the toggle on its object.
class ButtonFS : public engine::Behaviour {
public:
    void Toggle();
    void Describe(engine::Fields& fields) override;

protected:
    void OnStart() override { Toggle(); }
};

// A tap hides one object and shows another.
class ButtonSwitch : public engine::Component, public kit::PointerHandler {
public:
    void OnClick() override;
    void Describe(engine::Fields& fields) override;

private:
    engine::Ref<engine::SceneObject> goShow_;
    engine::Ref<engine::SceneObject> goHide_;
};

// A tap hides its object, or the parent.
class HideObject : public engine::Component, public kit::PointerHandler {
public:
    void OnClick() override;
    void Describe(engine::Fields& fields) override;

private:
    bool hideParent_ = false;
};

// A tap tells which level opens the feature.
class LevelLock : public engine::Component, public kit::PointerHandler {
public:
    static void showLevelLockMsg(const LevelInfo& level);

    void OnClick() override;
    void Describe(engine::Fields& fields) override;

private:
    int lockLevel_ = -1;
};

// One tap turns the target by `pressed`, the next turns it back.
class UIButtonRotation2 : public engine::Behaviour, public kit::PointerHandler {
public:
    void OnClick() override;
    void Describe(engine::Fields& fields) override;

protected:
    void OnStart() override;
    void OnDisable() override;

private:
    engine::SceneObject& Target() const { return tweenTarget_ ? *tweenTarget_ : Node(); }
    // The rest angle is the one the target has at start; a click before start takes it then.
    void TakeRest();

    engine::Ref<engine::SceneObject> tweenTarget_;
    engine::Vec3 pressed_{};
    float duration_ = 0.2f;
    std::optional<engine::Quat> rest_;
    bool currentPressed_ = true;
};

}  // namespace Tavrin
