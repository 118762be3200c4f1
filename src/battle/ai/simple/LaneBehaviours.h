// The behaviours that walk a unit to an end of its lane.
#pragma once

#include "battle/ai/AIBase.h"

namespace Tavrin {

class AIActionIdle;
class AIActionMove2Point;

// Walks to one end of the lane, or to the first building in the way, and idles there.
class AILaneWalk : public AIBase {
public:
    using AIBase::AIBase;

    bool SetAIData() override;

protected:
    void SetDefaultActions() override;
    // Puts the point to walk to on the blackboard.
    virtual void SetPoint() = 0;

    // Each end is seen from the side that the unit fights for now.
    engine::Vec3 LaneStart() const;
    engine::Vec3 LaneEnd() const;
    void HeadFor(engine::Vec3 point);

    AIActionMove2Point* move2Action = nullptr;
    AIActionIdle* idleAction = nullptr;
};

// Walks back to the start of the lane.
class AIRetreat : public AILaneWalk {
public:
    AIRetreat() : AILaneWalk(eAIType::retreat) {}

private:
    void SetPoint() override { HeadFor(LaneStart()); }
};

// Marches to the far end of the lane, where the unit scores and leaves the battle. In an endless level the
// player's units walk to and fro instead.
class AIGoal : public AILaneWalk {
public:
    AIGoal() : AILaneWalk(eAIType::goal) {}

private:
    void SetPoint() override;
    void CheckAction() override;

    void TurnAfterRest();
    void ReachGoal();

    bool backFlag_ = false;
};

}  // namespace Tavrin
