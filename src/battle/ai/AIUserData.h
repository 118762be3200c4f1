#pragma once

#include <memory>
#include <string>

#include "battle/units/AvatarRef.h"
#include "engine/Math.h"

namespace Tavrin {

class SkillInfo;

// The blackboard of one unit's AI: where behaviours, actions and conditions leave things for each other.
class AIUserData {
public:
    static constexpr float kDefaultNearDistance = 100;

    // The building that stands in the unit's way.
    AvatarBase* BlockAvatar() const { return blockAvatar_.Get(); }
    void SetBlockAvatar(AvatarBase* unit) { blockAvatar_ = unit; }
    void ClearBlockAvatar();
    // Whether the unit has stopped against it.
    bool InBlock() const { return inBlock_; }
    void SetInBlock(bool inBlock) { inBlock_ = inBlock; }

    void ClearMove2PointData();
    AvatarBase* Move2Avatar() const { return Move2AvatarRef.Get(); }
    bool HasMove2Avatar() const { return Move2Avatar() != nullptr; }
    void ClearMove2AvatarData();
    bool HasAnimName() const { return !AnimName.empty(); }
    void ClearAnimName() { AnimName.clear(); }

    // The taunter when one is recorded, even one that has gone; otherwise the nearest target.
    AvatarBase* skillTargetAvatar() const;
    void SetNearestTargetAvatar(AvatarBase* unit) { nearestTarget_ = unit; }
    void ClearTargetAvatar();
    bool HasSkill() const { return skillInfo != nullptr; }
    // Also forgets the nearest target.
    void ClearSkill();

    AvatarBase* SneeredEnemy() const { return sneeredEnemy_.Get(); }
    void SetSneeredEnemyRef(AvatarBase* unit) { sneeredEnemy_ = unit; }
    void ClearAISneerCombatData() { sneeredEnemy_ = {}; }
    void ClearAICombatData() { Enemy = nullptr; }
    void ClearAIFiveElementData() { LastMaxHPForAIChangeFE = 0; }
    // Forgets the blocker, the enemy and the hit points remembered for the element change.
    void Clear();

    engine::Vec3 Move2Point = engine::kZero;
    bool HasMove2Point = false;
    AvatarRef Move2AvatarRef;
    float NearDistance = kDefaultNearDistance;
    std::string AnimName;
    std::shared_ptr<SkillInfo> skillInfo;
    // These two outlive their units.
    AvatarPtr Enemy;
    AvatarPtr hatredEnemy;
    float LastMaxHPForAIChangeFE = 0;
    float LastMaxHPForChangeSpirit = 0;

private:
    AvatarRef blockAvatar_;
    bool inBlock_ = false;
    AvatarRef nearestTarget_;
    AvatarRef sneeredEnemy_;
};

}  // namespace Tavrin
