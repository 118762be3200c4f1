// The combat behaviours that keep one target and walk around it.
#pragma once

#include <memory>

#include "battle/ai/combat/AISkillCombat.h"

namespace Tavrin {

class AIMoveBase;

// Fights the enemy that its entry conditions found: walks by a movement strategy until the best ready skill
// reaches, turns to face the target, casts, and rests.
class AICombat : public AISkillCombat {
public:
    explicit AICombat(eAIType type = eAIType::combat);
    ~AICombat() override;

    bool SetAIData() override;
    bool Leave(bool bPassive) override;
    bool ExtraAICondition(eAIConditionType /*type*/) const override { return true; }

    // Fixed on entering; null once it is destroyed.
    AvatarBase* targetAvatar() const { return targetAvatarRef_.Get(); }

    // Shared with the movement strategy.
    float SkillRange = 3;
    float checkInRangeTimeGap = 0;
    bool isEnemyInAvatarPosRange = false;
    // While set the behaviour walks; otherwise it tries to cast.
    bool moving = true;

protected:
    void PostEnter() override;
    void UpdateRunState() override { Fight(); }
    // The enemy to fight, or null.
    virtual AvatarBase* EnemyToFight() const;
    virtual std::unique_ptr<AIMoveBase> MakeMoveWay();
    virtual void ClearUserAIData();

    // One update. False when the behaviour has left, or tried to.
    bool Fight();
    void CheckToUseSkill();
    // Fixes the target. False without one, or when it is dead.
    bool SetInfoInEnter();

    std::unique_ptr<AIMoveBase> moveWay;

private:
    bool CanFight() const;
    void UpdateSkillRelate();
    void ForgetSelection() override;

    AvatarRef targetAvatarRef_;
    // The skill that was chosen before a turn stands until it is cast.
    bool rotateToUseSkill_ = false;
};

// Keeps between "cautiousDis" and "moveDis" from its target, and pauses its walks to cast.
class AICautiousCombat : public AICombat {
public:
    AICautiousCombat() : AICombat(eAIType::cautiousCombat) {}

    void CheckSkillWhileMoving(bool check) { waitMoveToUseSkill_ = check; }

private:
    void PostEnter() override;
    void UpdateRunState() override;
    std::unique_ptr<AIMoveBase> MakeMoveWay() override;

    bool waitMoveToUseSkill_ = false;
};

// Fights the enemy that taunted the unit last. It listens for taunts also while it is not active.
class AISneerCombat : public AICombat {
public:
    AISneerCombat() : AICombat(eAIType::sneerCombat) {}

    void PostInit() override;
    void OnDestroy() override;

private:
    AvatarBase* EnemyToFight() const override;
    void ClearUserAIData() override {}
    void CheckSneerEnemy(AvatarBase* pTarget);
};

}  // namespace Tavrin
