#pragma once

#include <memory>

#include "engine/scene/Ref.h"

namespace Tavrin {

class AvatarBehaviour;

// Something that a unit's view ticks every frame, before the unit.
class AvatarBehaviourAssistBase {
public:
    virtual ~AvatarBehaviourAssistBase() = default;
    virtual void CustomUpdate() {}
};

// Grows or shrinks a unit's view over time. The view shares it from ScaleByStart until it has finished.
class ScaleBehaviourAssist : public AvatarBehaviourAssistBase,
                             public std::enable_shared_from_this<ScaleBehaviourAssist> {
public:
    // Replaces the view's assists. `fTime` is the time of a whole change from 1 to `fscale`.
    void ScaleByStart(AvatarBehaviour* tarBeh, float fscale, float fTime);
    // Goes back to 1, and then leaves the view.
    void ScaleByEnd();
    // Leaves the view at the scale it has.
    void DestroyThis();
    void CustomUpdate() override;

private:
    void BeginLeg(float goal, float seconds);

    engine::Ref<AvatarBehaviour> tarBeh_;
    float fTime_ = 0;
    float scaleTime_ = 0;
    float delTimer_ = 0;
    float curAvatarScaleBase_ = 1;
    float toAvatarScaleBase_ = 1;
    bool canScale_ = false;
    bool destroyAfterEndScale_ = false;
};

}  // namespace Tavrin
