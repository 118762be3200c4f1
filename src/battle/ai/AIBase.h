#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/EnumNames.h"
#include "base/Lifetime.h"
#include "battle/ai/AIData.h"
#include "battle/units/AvatarRef.h"
#include "engine/Math.h"

namespace Tavrin {

class AIActionBase;
class AIUserData;
class ComponentAI;
class ComponentSkill;
class MovementAgent;

// One behaviour of a unit's AI: a row of the AI table, a list of actions in order of priority, and the steps
// of entering, running and leaving. A leave is passive when it is asked for from outside; the unit's default
// behaviour refuses any other.
//
// Any cast or hit can make a behaviour leave, or drop it, in the middle of its own update. It stays readable
// for the rest of the frame.
class AIBase : public base::Tracked {
public:
    BASE_NESTED_ENUM(eAIType, start, idle, combat, tavrinCombat, pveCombat, foolCombat, sneerCombat,
                     cautiousCombat, changeSpirit, totem, move, follow, patrol, goal, retreat,
                     heroCombatAndMove, changeFiveElement, init, end);
    enum class AIState { none, Running, WaitToleave };
    using eAIConditionType = AIConditionData::eAIConditionType;

    // Null, after an error, for a type that has no behaviour.
    static std::unique_ptr<AIBase> AIFactory(eAIType type, AvatarBase* avatar, std::shared_ptr<AIInfo> info);

    explicit AIBase(eAIType type);
    virtual ~AIBase();

    // Without a row the behaviour gets no unit, and cannot be entered.
    void Initialize(AvatarBase* owner, std::shared_ptr<AIInfo> info);
    virtual void PostInit() {}
    virtual void OnDestroy();

    // Entering and leaving
    bool Enter();
    // Reads the row's state data: at each entry, and when the unit's skills change.
    virtual bool SetAIData();
    // `next`, which may be null, is entered once the leave is complete. An earlier successor is kept.
    void PassiveLeave(AIBase* next);
    void ForgetSuccessor() { waitToEnterAI_ = nullptr; }
    virtual bool Leave(bool bPassive);

    // Running
    void CustomUpdate();
    void OnAnimEnd();
    void Pause(bool pause);
    // False takes the behaviour off the list of those that can be entered, until its next check.
    void Enable(bool enable);

    // Entry conditions (AIBaseConditions.cpp)
    void UpdateCheckCondition();
    // Whether a condition of that type may be measured at all.
    virtual bool ExtraAICondition(eAIConditionType type) const;
    // The two enemy conditions also leave the enemy that they find on the blackboard.
    float GetRealValueForAICondition(eAIConditionType type);

    eAIType AIType() const { return aiType_; }
    AIState State() const { return aiState_; }
    bool IsActive() const { return isActive_; }
    int GetAIPrior() const { return aiData_.prior; }
    const AIData& TheAIData() const { return aiData_; }
    AIActionBase* RunningAction() const { return runningAction_; }

    // Null once the unit is destroyed.
    AvatarBase* GetAvatar() const { return ownerAvatarRef_.Get(); }
    ComponentAI* GetAI() const;
    // The unit owns its behaviours, so these stay readable after its destruction.
    AvatarBase& Unit() const { return *owner_; }
    AIUserData& UserData() const;
    MovementAgent& Agent() const;
    ComponentSkill& Skills() const;

    // Whether the unit faces that direction, on the ground, within a few degrees.
    bool isLookingAtDest(engine::Vec3 dest) const;
    bool IsLookingAt(const AvatarBase& target) const;
    // Asks the unit to turn. The request stays open until whoever turns the unit closes it.
    void LookAt(const AvatarBase& target) const;
    void StopLooking() const;
    bool IsTurning() const;
    // The free place nearest to `curAvatar` on the circle around `tarPos` through `rotatePos`, tried in steps
    // of `gapL`; `rotatePos` when there is none.
    static engine::Vec3 GetRotateNearPos(const std::vector<AvatarBase*>& avatarList, float gapL,
                                         engine::Vec3 tarPos, engine::Vec3 rotatePos,
                                         const AvatarBase& curAvatar);

    bool IsDefault = false;

protected:
    virtual void SetDefaultActions() {}
    virtual void PostEnter() {}
    virtual bool CheckLeave() const;
    virtual void UpdateRunState();
    virtual void CheckAction();
    virtual void OnAnimEndRunning() {}
    // Plays the leave animation, or leaves at once without one.
    void ChangetoWaitLeaveState(bool passive);
    // The action check and the running action. False when the behaviour left meanwhile, even if it is back.
    bool RunActions();
    // Shows or hides the unit's view cone, if it has one.
    void ShowView(bool show) const;

    template <class Action>
    Action* AddAction() {
        return static_cast<Action*>(actions_.emplace_back(std::make_unique<Action>(*this)).get());
    }

private:
    // Tests first and adds afterwards, so a wait always costs one more evaluation than it lasts.
    static bool HasWaited(float& timer, float waitTime);
    bool CheckAICondition();

    // What each evaluation reads comes first, so that it shares the object's first cache lines.
    eAIType aiType_;
    AIState aiState_ = AIState::none;
    bool isActive_ = false;
    int timesLeft_ = 0;
    float aiCondCheckDelTime_ = 0;
    float aiActionCheckDelTime_ = 0.5f;
    float aiUpdateDelTime_ = 0;
    AvatarBase* owner_ = nullptr;
    AIActionBase* runningAction_ = nullptr;
    std::vector<std::unique_ptr<AIActionBase>> actions_;

    AvatarRef ownerAvatarRef_;
    AIData aiData_;
    std::string leaveAnim_;
    bool playingLeaveAnim_ = false;
    bool leavingPassively_ = false;
    AIBase* waitToEnterAI_ = nullptr;
};

}  // namespace Tavrin
