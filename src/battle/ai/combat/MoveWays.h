// The movement strategies of AICombat. One is made at each entry, and runs only while there is a target.
//
// They build their points with skill ranges as world lengths, though they test reach in battle distance.
// Their draws come from the battle's generator, in an order that peers depend on.
#pragma once

#include "battle/ai/AIWalker.h"
#include "battle/ai/combat/BackAroundPath.h"

namespace Tavrin {

class AICautiousCombat;
class AICombat;

// Decides whether the unit stands and casts or walks, and where to.
class AIMoveBase {
public:
    explicit AIMoveBase(AICombat& combat);
    virtual ~AIMoveBase() = default;

    // Stops the unit and turns it to the target once that is in reach.
    virtual void CustomUpdate();
    virtual void Move() = 0;
    void LeaveMoveWay();

protected:
    AvatarBase& Target() const;
    bool IsBusy() const;
    bool IsWaitingOrCasting() const;
    // True once in every "CheckInRangeTimegap".
    bool TakeRangeCheck();
    void MeasureReach();

    AICombat& combatAI;
    AIWalker walker;
    float checkInRangeTimer;
    // The unit has stopped to cast, and stays put until the cast starts.
    bool waitToUseSkill = false;
};

// Walks to a point in front of the target.
class AIMoveAround : public AIMoveBase {
public:
    using AIMoveBase::AIMoveBase;

    void Move() override;

private:
    engine::Vec3 targetPos_ = engine::kZero;
    engine::Vec3 enemyRealPos_ = engine::kZero;
};

// Sweeps round the target to a point behind it.
class AIMoveBackAround : public AIMoveBase {
public:
    using AIMoveBase::AIMoveBase;

    void Move() override;

private:
    BackAroundPath path_;
    engine::Vec3 enemyRealPos_ = engine::kZero;
};

// Stands while it is within a band of distances from the target, and otherwise walks to the band's far edge.
class AIMoveCautious : public AIMoveBase {
public:
    explicit AIMoveCautious(AICautiousCombat& combat);

    void CustomUpdate() override;
    void Move() override;
    // Drops the pending casting pause.
    void WaitMoveToUseSkillFailed() { SetCastingPause(false); }

private:
    void SetCastingPause(bool pending);
    void SetMoveTargetPos();
    void RetryAnotherWay();

    AICautiousCombat& cautiousCombat_;
    // From the row. The two distances are straight lines in the world.
    float cautiousDis_;
    float moveDis_;
    float skillGapTimeWhileMoving_;
    float fleeAngle_;
    float setPosTimegap_;

    engine::Vec3 targetPos_ = engine::kZero;
    float checkSkillGapTime_ = 0;
    float setPosTimer_ = 0;
    // The retries made in a row.
    int gapIndex_ = 0;
};

}  // namespace Tavrin
