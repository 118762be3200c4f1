// The moving state of AIPVECombat and its three patterns. A pattern does nothing while there is no target.
//
// Their points take ranges as lengths in the world, though arrival is tested in battle distance.
#pragma once

#include <vector>

#include "battle/ai/AIWalker.h"
#include "battle/ai/combat/BackAroundPath.h"
#include "battle/ai/pve/AIPVECombatStateBase.h"

namespace Tavrin {

class AIPVEStateCombat;
class AIPVEStateCombatMove;

// One way of walking relative to the target.
class AIPVEMovePattern : public AIPVECombatStateBase {
public:
    AIPVEMovePattern(AIPVECombat& ai, AIPVEStateCombatMove& parent)
        : AIPVECombatStateBase(ai), parentMoveState(parent), walker(ai) {}

    void EnterState() override { walker.ForgetFailure(); }
    void ExitState() override;

protected:
    AIPVEStateCombatMove& parentMoveState;
    AIWalker walker;
};

// A pattern that follows a path round one side of the target, planned anew when the target has moved.
class AIPVEPathPattern : public AIPVEMovePattern {
public:
    using AIPVEMovePattern::AIPVEMovePattern;

    void EnterState() override;

protected:
    // True at the first call after entering, and then five times a second.
    bool TimeToPlan();

    float pathSign = 1;
    engine::Vec3 enemyRealPos = engine::kZero;

private:
    float checkTimer_ = 0;
    bool firstCalcAfterEnter_ = false;
};

// Circles the target on a ring, for a random time and for as long as the target keeps its distance.
class AIPVEStateTacticsCombatMove : public AIPVEPathPattern {
public:
    using AIPVEPathPattern::AIPVEPathPattern;

    void EnterState() override;
    void CustomUpdate() override;

private:
    void Move(const AvatarBase& target);
    void PlanRing(const AvatarBase& target);

    float moveTimer_ = 0;
    float moveTime_ = 0;
    std::vector<engine::Vec3> moveStepPosList_;
    size_t moveStepIdx_ = 0;
};

// Sweeps round the target to a point behind it.
class AIPVEStateBackAroundCombatMove : public AIPVEPathPattern {
public:
    using AIPVEPathPattern::AIPVEPathPattern;

    void EnterState() override;
    void CustomUpdate() override;

private:
    BackAroundPath path_;
};

// Walks to a point within the selected skill's range of the target.
class AIPVEStateNormalCombatMove : public AIPVEMovePattern {
public:
    using AIPVEMovePattern::AIPVEMovePattern;

    void EnterState() override;
    void CustomUpdate() override;

private:
    void Plan(const AvatarBase& target, float skillRange);

    engine::Vec3 targetPos_ = engine::kZero;
    float moveTimer_ = 0;
};

// Keeps a target, and runs one pattern after another.
class AIPVEStateCombatMove : public AIPVECombatStateBase {
public:
    AIPVEStateCombatMove(AIPVECombat& ai, const AIPVEStateCombat& parent);

    void EnterState() override;
    void ExitState() override;
    void CustomUpdate() override;

    // Tactics never follows tactics, nor back-around back-around. Without a living target no pattern runs.
    void GetASubStateToEnter();
    bool IsEnemyInSkillRange() const;

private:
    AIPVECombatStateBase* ChoosePattern();

    const AIPVEStateCombat& parentCombatState_;
    AIPVEStateTacticsCombatMove tacticsMoveState_;
    AIPVEStateBackAroundCombatMove backAroundMoveState_;
    AIPVEStateNormalCombatMove normalMoveState_;
    float checkNearestEnemyTime_ = 0;
    float checkNearestEnemyTimer_ = 0;
};

}  // namespace Tavrin
