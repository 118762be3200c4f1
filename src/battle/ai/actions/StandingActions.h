// The actions that a unit performs on the spot.
#pragma once

#include "battle/ai/actions/AIActionBase.h"

namespace Tavrin {

// Stands idle, for as long as nothing else wants to start.
class AIActionIdle : public AIActionBase {
public:
    explicit AIActionIdle(AIBase& ownerAI) : AIActionBase(ownerAI, eAIActionType::idle) {}

    // Draws the interval.
    void SetExecuteDeltTime();
    // Whether a whole interval has passed since this was last cleared.
    bool CanEnd() const { return canEnd_; }
    void SetCanEnd(bool canEnd) { canEnd_ = canEnd; }

private:
    void PostStart() override;
    void DoAction() override { canEnd_ = true; }

    bool canEnd_ = false;
};

// Stands idle against a building that blocks the way.
class AIActionBlock : public AIActionIdle {
public:
    using AIActionIdle::AIActionIdle;

private:
    bool CheckStart() const override;
};

// Casts the blackboard's skill at its target, whenever the target is in reach and the skill is ready.
class AIActionUseSkill : public AIActionBase {
public:
    explicit AIActionUseSkill(AIBase& ownerAI) : AIActionBase(ownerAI, eAIActionType::useSkill) {}

    // From now on the action acts at every update.
    void ResetData() { executeDeltTime = 0; }

private:
    bool CheckStart() const override;
    void PostStart() override;
    void PostEnd() override;
    void DoAction() override;
};

// Plays the blackboard's animation.
class AIActionPlayAnim : public AIActionBase {
public:
    explicit AIActionPlayAnim(AIBase& ownerAI) : AIActionBase(ownerAI, eAIActionType::playAnim) {}

private:
    void PostStart() override;
    void PostEnd() override;
};

}  // namespace Tavrin
