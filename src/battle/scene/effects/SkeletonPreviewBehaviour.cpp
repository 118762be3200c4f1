/*
 * Gives a tool two calls: PlayPreview puts a fresh instance of the effect on this object and
 * restarts the skeleton, and DoTick moves the skeleton on by the real time since the last call.
 * The effect is not advanced here, as Effect2dBehaviour has a DoTick of its own.
 */
#include "battle/scene/effects/SkeletonPreviewBehaviour.h"

#include "battle/scene/effects/Effect2dBehaviour.h"
#include "engine/resources/Fields.h"
#include "engine/time/Time.h"
#include "kit/animation/SkeletonAnimation.h"

namespace Tavrin {

ENGINE_COMPONENT(SkeletonPreviewBehaviour);

void SkeletonPreviewBehaviour::Describe(engine::Fields& fields) {
    fields.Optional("AnimEffect", AnimEffect);
    fields.Method("PlayPreview", this, &SkeletonPreviewBehaviour::PlayPreview);
}

void SkeletonPreviewBehaviour::DoTick() {
    const float now = engine::Time::RealNow();
    const float passed = now - std::exchange(m_lastTime_, now);
    if (const auto skeleton = GetComponent<kit::SkeletonAnimation>()) skeleton->Advance(passed);
}

void SkeletonPreviewBehaviour::PlayPreview() {
    if (const auto instance = engine::Instantiate(AnimEffect)) {
        const auto effect = instance->GetComponent<Effect2dBehaviour>();
        // With both names empty, the effect's own followBone decides: "root" makes it a child of
        // this object, anything else gives it a holder. The 0 keeps its own LiveTime.
        if (effect) effect->Init(Node(), engine::kZero, "", "", 0, false, false);
    }
    if (const auto skeleton = GetComponent<kit::SkeletonAnimation>())
        skeleton->SetAnimation(skeleton->animation, false);
}

}  // namespace Tavrin
