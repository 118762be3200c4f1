#pragma once

namespace Tavrin {

class AIBase;
class AIUserData;
class AvatarBase;
class MovementAgent;

// The smallest piece of AI work. Its behaviour runs the first action that wants to start, which then acts at
// its own interval until it ends or another is chosen.
class AIActionBase {
public:
    enum class ActionStatus { Idle = 1, Running };
    enum class eAIActionType {
        idle,
        useSkill,
        changeSpirit,
        move2Avatar,
        move2Point,
        changeFiveElement,
        summon,
        playAnim,
        totem,
        block,
        invalid
    };

    AIActionBase(AIBase& ownerAI, eAIActionType type) : ownerAI_(ownerAI), actionType_(type) {}
    virtual ~AIActionBase() = default;

    // Runs the end test, with whatever that changes.
    bool NeedStart() { return !CheckEnd() && CheckStart(); }
    void ActionStart();
    void ActionEnd();
    // False when the action has ended.
    bool UpdateRunState();
    void Pause(bool pause) { pause ? OnPause() : OnUnPause(); }

    ActionStatus Status() const { return status_; }
    eAIActionType ActionType() const { return actionType_; }

protected:
    virtual bool CheckStart() const { return true; }
    virtual bool CheckEnd();
    virtual void PostStart() {}
    virtual void PostEnd() {}
    virtual void DoAction() {}
    virtual void OnPause() {}
    virtual void OnUnPause() {}

    AvatarBase& Unit() const;
    AIUserData& UserData() const;
    MovementAgent& Agent() const;

    // The seconds between two calls of DoAction.
    float executeDeltTime = 0.1f;

private:
    AIBase& ownerAI_;
    eAIActionType actionType_;
    ActionStatus status_ = ActionStatus::Idle;
    float passExecuteDeltTime_ = 0;
};

}  // namespace Tavrin
