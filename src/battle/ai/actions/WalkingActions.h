// The actions that walk a unit along its lane.
#pragma once

#include "battle/ai/actions/AIActionBase.h"
#include "battle/units/AvatarRef.h"
#include "engine/Math.h"

namespace Tavrin {

// Walks to the blackboard's point.
class AIActionMove2Point : public AIActionBase {
public:
    explicit AIActionMove2Point(AIBase& ownerAI) : AIActionBase(ownerAI, eAIActionType::move2Point) {}

    // Whether the unit has arrived since the action last started.
    bool Done() const { return done_; }
    // Whether the unit stands near enough to a point to count as having arrived.
    bool IsAt(engine::Vec3 point) const;

private:
    bool CheckEnd() override;
    void PostStart() override;
    void PostEnd() override;
    void DoAction() override;

    bool done_ = false;
};

// Walks up to the blackboard's unit, and stops its near distance short of it, or at a building in between.
class AIActionMove2Avatar : public AIActionBase {
public:
    explicit AIActionMove2Avatar(AIBase& ownerAI) : AIActionBase(ownerAI, eAIActionType::move2Avatar) {}

private:
    bool CheckEnd() override;
    void PostStart() override;
    void PostEnd() override;
    void DoAction() override;
    void OnPause() override;
    void OnUnPause() override;

    bool HasWayToGo();
    engine::Vec3 Destination() const;

    AvatarRef lastTarget_;
    engine::Vec3 dest_ = engine::kZero;
};

}  // namespace Tavrin
