#pragma once

#include "engine/scene/Component.h"
#include "kit/tween/Curve.h"

namespace Tavrin {

// The easing curves of a unit's hit-back, bounce and shake, set in the template "_Init/TweenPresetManager".
class TweenPresetManager : public engine::Component {
public:
    static TweenPresetManager& instance();

    void Describe(engine::Fields& fields) override;

    kit::Curve hitBack;
    kit::Curve Bounce;
    kit::Curve Shake;

protected:
    void OnWake() override;
};

}  // namespace Tavrin
