/*
 * Starts figure animations in two independent ways: one component loops a named animation on the
 * skeletons it finds in the scene when it starts, and the other turns a state into an animator
 * clip.
 */
#include "ui/framework/animation/FigureAnimations.h"

#include <array>

#include "engine/Log.h"
#include "engine/resources/Fields.h"
#include "engine/scene/Scene.h"
#include "kit/animation/Animator.h"
#include "kit/animation/SkeletonAnimation.h"

namespace Tavrin {

ENGINE_COMPONENT(AutoPlaySkeletalAnim);
ENGINE_COMPONENT(DefaultPlayUIAnim);

void AutoPlaySkeletalAnim::Describe(engine::Fields& fields) {
    fields("animName", animName_);
}

void AutoPlaySkeletalAnim::OnStart() {
    // The search happens once, so skeletons added later are not reached.
    for (const auto& skeleton : engine::Scene::Get().FindComponents<kit::SkeletonAnimation>()) {
        if (!skeleton->SetAnimation(animName_, true)) {
            engine::Log::Error(skeleton->Node().Path() + " has no animation " + animName_);
        }
    }
}

void DefaultPlayUIAnim::Describe(engine::Fields& fields) {
    fields.Method("HeroBorn", this, &DefaultPlayUIAnim::HeroBorn);
    fields.Method("End", this, &DefaultPlayUIAnim::End);
    fields.Method("ChangeChar", this, &DefaultPlayUIAnim::ChangeChar);
    fields.Method("ActionDone", this, &DefaultPlayUIAnim::ActionDone);
}

void DefaultPlayUIAnim::SetState(SelectAvatarState state) {
    // The enum value is the index, so the clips must keep the enum's order: Change is 2 and plays
    // "UIChange". A state without a clip makes at() throw.
    constexpr std::array kClips = {"UIStart", "UI", "UIChange", "UIEnd"};
    selectAvatarState_ = state;
    GetComponent<kit::Animator>()->Play(kClips.at(static_cast<size_t>(state)));
}

void DefaultPlayUIAnim::End() {
    // Only Born passes on to Idle; in another state the call changes nothing.
    if (selectAvatarState_ == SelectAvatarState::Born) SetState(SelectAvatarState::Idle);
}

}  // namespace Tavrin
