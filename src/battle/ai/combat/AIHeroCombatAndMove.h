#pragma once

#include "battle/ai/AIBase.h"
#include "battle/ai/AIWalker.h"
#include "battle/ai/combat/ComboSkillBook.h"
#include "battle/ai/combat/WoodenTime.h"

namespace Tavrin {

// The automatic fighting of a steered hero: it walks to a standing point near the nearest enemy, faces it,
// casts the best ready skill, keeps combos going, and rests. It stands back while the player steers. It has
// no actions, so it must be its unit's default behaviour.
class AIHeroCombatAndMove : public AIBase {
public:
    AIHeroCombatAndMove() : AIBase(eAIType::heroCombatAndMove) {}

    // Starts the fight afresh.
    bool SetAIData() override;
    bool Leave(bool bPassive) override;

private:
    // What each reading of the data resets.
    struct Fight {
        AvatarRef target;
        engine::Vec3 targetPos = engine::kZero;  // The standing point.
        float SkillRange = 3;
        float checkInRangeTimer = 0;
        // The walk under way is this behaviour's, not the player's.
        bool isAIControlMoving = false;
        bool isEnemyInTargetPosRange = false;
        bool isEnemyInHeroPosRange = false;
        WoodenTime rest;
    };

    void PostEnter() override;
    void UpdateRunState() override;

    bool UsesSummonSkill() const;
    AvatarBase* NearestEnemy() const;
    void SetTarget(AvatarBase* enemy);
    void RefreshEnemy();
    void GetNearestEnemyAfterSkillUsed();
    void CheckEnemyInRange();
    void Approach(const AvatarBase& target);
    void CheckNormalAttackUseGroupSkill();
    void CheckToUseSkill();
    bool TakePosition(const AvatarBase& target);
    void Cast(const std::string& skillName, AvatarBase& target);
    // True when the hero was walking.
    bool StopWalking();

    ComboSkillBook skillBook_;
    AIWalker walker_{*this};
    Fight fight_;
    float checkInRangeTimeGap_ = 0;
};

}  // namespace Tavrin
