// The states of AIPVECombat, apart from those that walk.
#pragma once

#include "battle/ai/pve/MoveStates.h"

namespace Tavrin {

class AIPVEStateEnter;

// Faces the target and casts the selected skill, or the next step of a combo.
class AIPVEStateCombatSkill : public AIPVECombatStateBase {
public:
    AIPVEStateCombatSkill(AIPVECombat& ai, const AIPVEStateCombat& parent)
        : AIPVECombatStateBase(ai), parentCombat_(parent) {}

    void EnterState() override;
    void CustomUpdate() override;

private:
    void CheckNormalAttackUseGroupSkill();
    void CheckUseSkill();
    void TurnWhileCasting();

    const AIPVEStateCombat& parentCombat_;
    // Whether the unit turns to its target between the steps of a combo, and during a cast.
    bool mulSkillRotate_ = false;
    bool singleSkillRotate_ = false;
    float checkNearestEnemyTimer_ = 0;
    float singleRotateTimer_ = 0;
};

// Tries points behind the unit, farther and farther off, until the unit is out of the level's warning areas.
class AIPVEStateDoDge : public AIPVECombatStateBase {
public:
    AIPVEStateDoDge(AIPVECombat& ai, AIPVEStateCombat& parent)
        : AIPVECombatStateBase(ai), parentCombat_(parent) {}

    void EnterState() override;
    void ExitState() override;
    void CustomUpdate() override;

private:
    void ChooseNextPoint();

    AIPVEStateCombat& parentCombat_;
    engine::Vec3 targetPos_ = engine::kZero;
    float delDis_ = 0;
};

// Keeps the choice of skill up to date, and switches between moving, casting and dodging.
class AIPVEStateCombat : public AIPVECombatStateBase {
public:
    explicit AIPVEStateCombat(AIPVECombat& ai);

    void EnterState() override;
    void CustomUpdate() override;

    bool isEnemyInAvatarSkillRange() const { return isEnemyInAvatarSkillRange_; }
    void EndDodge() { toDodgeState_ = false; }

private:
    void CheckReadinessSkill();
    void CheckDoDge();
    void CheckState();

    AIPVEStateCombatMove moveState_;
    AIPVEStateCombatSkill skillState_;
    AIPVEStateDoDge dodgeState_;

    bool isEnemyInAvatarSkillRange_ = false;
    bool toUseSkillState_ = false;
    float skillStateToMoveCDTimer_ = 0;

    bool allowDodge_ = false;
    bool toDodgeState_ = false;
    // No dodge starts until `checkDodgeTime_` after the start of the last.
    bool inCD_ = false;
    float checkDodgeTime_ = 0;
    float checkDodgeTimer_ = 0;
};

// Stands still for a random time.
class AIPVEStateSluggish : public AIPVECombatStateBase {
public:
    AIPVEStateSluggish(AIPVECombat& ai, AIPVEStateEnter& parent) : AIPVECombatStateBase(ai), root_(parent) {}

    void EnterState() override;
    void CustomUpdate() override;

private:
    AIPVEStateEnter& root_;
    float sluggishStayTime_ = 0;
};

// The root. It rolls for one sluggish pause after another until it lands on combat, which then lasts.
class AIPVEStateEnter : public AIPVECombatStateBase {
public:
    explicit AIPVEStateEnter(AIPVECombat& ai)
        : AIPVECombatStateBase(ai), sluggishState_(ai, *this), combatState_(ai) {}

    void EnterState() override { ResetSubState(); }
    void ResetSubState();

private:
    AIPVEStateSluggish sluggishState_;
    AIPVEStateCombat combatState_;
};

}  // namespace Tavrin
