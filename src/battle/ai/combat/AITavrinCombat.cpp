/*
 * Feeds the actions of a lane fighter through the blackboard. Before each action check it finds a
 * target for the skill already there, sets how near to walk, and then brings the skill up to date
 * with the unit's selection. The base class's check then works on these data. A skill that finds
 * no target is given up for the default one.
 */
#include "battle/ai/combat/AITavrinCombat.h"

#include "base/Text.h"
#include "battle/ai/AIUserData.h"
#include "battle/ai/actions/StandingActions.h"
#include "battle/ai/actions/WalkingActions.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/AvatarManager.h"
#include "battle/units/components/MovementAgent.h"
#include "battle/units/skills/ComponentSkill.h"
#include "core/DebugManager.h"
#include "data/records/skill/SkillInfo.h"
#include "data/records/unit/AvatarInfo.h"
#include "engine/time/Random.h"

namespace Tavrin {
namespace {

// A unit stops at a random share of its reach, so that a crowd spreads out.
constexpr float kNearestShareOfReach = 0.75f;
// For a reach of 4 the unit stops between 3 and 3.8 from the target.
constexpr float kFarthestShareOfReach = 0.95f;

}  // namespace

void AITavrinCombat::SetDefaultSkillOnly(bool only) {
    defaultSkillOnly_ = only;
    // Removes a queued skill that may still be on the blackboard; the next check puts the default
    // one there.
    if (only) UserData().ClearSkill();
}

void AITavrinCombat::SetDefaultActions() {
    // Kept because SetDataForUseSkillAction resets this action when the skill changes.
    useSkillAction_ = AddAction<AIActionUseSkill>();
    AddAction<AIActionMove2Avatar>();
    AddAction<AIActionBlock>();
}

void AITavrinCombat::CheckAction() {
    // Uses the skill of the previous check. A skill that is newly set below gets its own target
    // search at the next check; on an empty blackboard this step does nothing.
    SetDataForMove2AvatarAction();
    SetDataForUseSkillAction();
    AIBase::CheckAction();
}

void AITavrinCombat::SetDataForUseSkillAction() {
    ComponentSkill& skills = Skills();
    AIUserData& blackboard = UserData();
    const std::string name = defaultSkillOnly_ ? skills.GetDefaultSkillName() : skills.GetSelectedSkillName();

    if (blackboard.HasSkill() && blackboard.skillInfo->name() == name) {
        // The same skill stays on the blackboard without a reset. If it is cooling down it leaves
        // the queue, so a later check can select another.
        if (skills.IsInCD(blackboard.skillInfo.get())) skills.DequeueSelectedSkill();
    } else if (name.empty()) {
        blackboard.ClearSkill();
        DebugManager::LogError("hero has no skill:" + Unit().Data()->name());
    } else {
        blackboard.skillInfo = SkillInfo::byName()[name];
        useSkillAction_->ResetData();
    }
}

void AITavrinCombat::SetDataForMove2AvatarAction() {
    AIUserData& blackboard = UserData();
    const SkillInfo* skill = blackboard.skillInfo.get();
    // A target in reach is kept, even if another one is nearer by now.
    if (!skill || IsTargetInReach(*skill)) return;

    if (AvatarBase* found = FindTarget(*skill)) blackboard.SetNearestTargetAvatar(found);
    // A building may pick a target, but it never gets a walk.
    if (!Unit().IsBuilding()) ApproachTarget(*skill);
}

bool AITavrinCombat::IsTargetInReach(const SkillInfo& skill) const {
    const AvatarBase* target = UserData().skillTargetAvatar();
    return AvatarBase::IsValid(target) &&
           Skills().IsInSkillRange(target->position(), SkillInfo::GetUseRange(&skill, &Unit()),
                                   target->Agent()->Radius(), Agent().Radius());
}

bool AITavrinCombat::AimsAtSelf(const SkillInfo& skill) const {
    // A building aims at itself only if "self" is the whole value. For other units it is enough
    // that the value contains it, unless the target rules exclude the unit.
    if (Unit().IsBuilding()) return skill.factionAssist() == "self";
    return base::Contains(skill.factionAssist(), "self") &&
           !TargetSelectRuleInfo::IsTargetExclude(Unit().Data().get(), &skill, &Unit());
}

AvatarBase* AITavrinCombat::FindTarget(const SkillInfo& skill) const {
    if (AimsAtSelf(skill)) return &Unit();
    const AvatarManager& units = AvatarManager::GetInstance();
    const std::string& sides = skill.factionAssist();
    const float viewDist = Unit().Data()->viewDist();
    // Tested before "enemy", so a skill that names both sides looks for friends, and gives null if
    // none is in view.
    if (base::Contains(sides, "friend")) return units.GetNearestFriend(&Unit(), viewDist, &skill, false);
    if (base::Contains(sides, "enemy")) return units.GetNearestEnemy(&Unit(), false, viewDist, &skill);
    return UserData().skillTargetAvatar();
}

void AITavrinCombat::ApproachTarget(const SkillInfo& skill) {
    AIUserData& blackboard = UserData();
    AvatarBase* target = blackboard.skillTargetAvatar();
    if (!AvatarBase::IsValid(target)) {
        // A skill that finds nobody gives way to the normal attack.
        Skills().DequeueSelectedSkill();
        Skills().SetSelectedSkillName(Skills().GetDefaultSkillName());
    } else if (target != &Unit() && target != blackboard.Move2Avatar()) {
        // Drawn once per new target. Drawing again at each check would keep shifting the stopping
        // distance.
        const float reach =
            SkillInfo::GetUseRangeWithSize(&skill, &Unit(), target->Agent()->Radius(), Agent().Radius());
        blackboard.NearDistance = engine::Random::Range(kNearestShareOfReach, kFarthestShareOfReach) * reach;
        blackboard.Move2AvatarRef = target;
    }
}

}  // namespace Tavrin
