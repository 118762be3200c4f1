/*
 * Resets groups of blackboard entries and picks the target for a skill, where a recorded taunter
 * overrides the nearest target.
 */
#include "battle/ai/AIUserData.h"

namespace Tavrin {

void AIUserData::ClearBlockAvatar() {
    blockAvatar_ = {};
    inBlock_ = false;
}

void AIUserData::ClearMove2PointData() {
    HasMove2Point = false;
    Move2Point = engine::kZero;
}

void AIUserData::ClearMove2AvatarData() {
    Move2AvatarRef = {};
    NearDistance = kDefaultNearDistance;
}

AvatarBase* AIUserData::skillTargetAvatar() const {
    return sneeredEnemy_.IsSet() ? sneeredEnemy_.Get() : nearestTarget_.Get();
}

// Unlike ClearSkill, this drops the taunter too.
void AIUserData::ClearTargetAvatar() {
    sneeredEnemy_ = {};
    nearestTarget_ = {};
}

void AIUserData::ClearSkill() {
    skillInfo = nullptr;
    nearestTarget_ = {};
    NearDistance = kDefaultNearDistance;
}

// The chosen skill, the targets, the walking goals and hatredEnemy all survive this.
void AIUserData::Clear() {
    ClearBlockAvatar();
    ClearAICombatData();
    ClearAIFiveElementData();
}

}  // namespace Tavrin
