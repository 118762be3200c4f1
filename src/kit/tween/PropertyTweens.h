#pragma once

#include "kit/tween/Tween.h"

namespace kit {

// Fades the panel on its object, or else the widget; an object with neither gets a panel.
class TweenAlpha : public Tween {
public:
    void Describe(engine::Fields& fields) override;

    float from = 0;
    float to = 1;

protected:
    void Apply(float blend) override;
};

// Changes the colour of the widget on its object.
class TweenColor : public Tween {
public:
    void Describe(engine::Fields& fields) override;

    engine::Color from;
    engine::Color to;

protected:
    void Apply(float blend) override;
};

class TweenPosition : public Tween {
public:
    void Describe(engine::Fields& fields) override;

    engine::Vec3 from = engine::kZero;
    engine::Vec3 to = engine::kZero;
    bool worldSpace = false;

protected:
    void Apply(float blend) override;
};

class TweenScale : public Tween {
public:
    void Describe(engine::Fields& fields) override;

    engine::Vec3 from = engine::kOne;
    engine::Vec3 to = engine::kOne;

protected:
    void Apply(float blend) override;
};

// Turns between Euler angles in degrees, so from 0 to 360 is a full turn.
class TweenRotation : public Tween {
public:
    // Turns an object the short way from where it is, with its rotation tween or a new one.
    static engine::Ref<TweenRotation> Begin(engine::SceneObject& node, float duration, engine::Quat goal);

    void Describe(engine::Fields& fields) override;

    engine::Vec3 from = engine::kZero;
    engine::Vec3 to = engine::kZero;

protected:
    void Apply(float blend) override;
};

}  // namespace kit
