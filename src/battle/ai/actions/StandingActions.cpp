/*
 * Implements idling, casting and playing an animation on the spot. Casting takes its skill and
 * target from the blackboard and clears them as they are used up or refused, which leaves room for
 * a new choice. None of these actions has an end test of its own, so while the unit stays valid
 * they run until something else ends them.
 */
#include "battle/ai/actions/StandingActions.h"

#include "battle/ai/AIUserData.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/components/ComponentAction.h"
#include "battle/units/skills/ComponentSkill.h"
#include "data/records/skill/SkillInfo.h"
#include "engine/time/Random.h"

namespace Tavrin {
namespace {

constexpr float kShortestIdleSeconds = 0.5f;
constexpr float kLongestIdleSeconds = 1.5f;

}  // namespace

void AIActionIdle::SetExecuteDeltTime() {
    // Drawn from engine::Random, not from the PvPRandom that the AI's geometry uses.
    executeDeltTime = engine::Random::Range(kShortestIdleSeconds, kLongestIdleSeconds);
}

void AIActionIdle::PostStart() {
    Unit().PlayAnimation(ComponentAction::animName_Idle);
}

bool AIActionBlock::CheckStart() const {
    return UserData().InBlock();
}

bool AIActionUseSkill::CheckStart() const {
    const AIUserData& blackboard = UserData();
    const AvatarBase* target = blackboard.skillTargetAvatar();
    // The target may be null or gone, so this must precede the reading of its position below.
    if (!blackboard.HasSkill() || !AvatarBase::IsValid(target)) return false;
    // The reach depends on both the skill and its caster, and the radii of both units enter the
    // test.
    const float range = SkillInfo::GetUseRange(blackboard.skillInfo.get(), &Unit());
    return Unit().GetSkillComponent()->IsInSkillRange(target->position(), range, target->Agent()->Radius(),
                                                      Agent().Radius());
}

void AIActionUseSkill::PostStart() {
    ResetData();
    Unit().GetActionComponent()->PlayAnimation(ComponentAction::animName_Idle, true);
    // Tries the first cast at once instead of at the next update.
    DoAction();
}

void AIActionUseSkill::PostEnd() {
    Unit().GetActionComponent()->PlayAnimation(ComponentAction::animName_Idle, true);
    UserData().ClearSkill();
}

void AIActionUseSkill::DoAction() {
    AIUserData& blackboard = UserData();
    ComponentSkill& skills = *Unit().GetSkillComponent();
    // The cast may clear the blackboard.
    const std::shared_ptr<SkillInfo> skill = blackboard.skillInfo;
    // The action keeps running through a cast or a cooldown and tries again at the next update.
    if (!skill || skills.IsSkillUsing() || skills.IsInCD(skill.get())) return;

    AvatarBase* target = blackboard.skillTargetAvatar();
    Unit().GetActionComponent()->FaceTarget(target);
    // A refused cast drops the taunter as well as the nearest target.
    if (!skills.UseSkill(skill->name(), true, target)) blackboard.ClearTargetAvatar();
    // Only the normal attack is cast again and again.
    if (skill->flag() != 0) blackboard.ClearSkill();
}

void AIActionPlayAnim::PostStart() {
    if (UserData().HasAnimName()) Unit().PlayAnimation(UserData().AnimName);
}

void AIActionPlayAnim::PostEnd() {
    UserData().ClearAnimName();
}

}  // namespace Tavrin
