/*
 * Carries one behaviour through entering, running and leaving. Enter makes the active behaviour
 * leave, reports this one to ComponentAI and starts it; CustomUpdate then picks an action from the
 * priority list and drives it. When no action wants to start, or PassiveLeave is called, the
 * behaviour goes through WaitToleave, with or without an animation, to Leave, which resets the
 * timers and enters the waiting successor. Initialize must have been given a unit and a row first,
 * because Unit, UserData, Agent and Skills follow the owner pointer without a test.
 */
#include "battle/ai/AIBase.h"

#include <algorithm>
#include <utility>

#include "battle/ai/AIGeometry.h"
#include "battle/ai/ComponentAI.h"
#include "battle/ai/actions/AIActionBase.h"
#include "battle/scene/view/AvatarViewBehaviour.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/components/ComponentAction.h"
#include "battle/units/skills/ComponentSkill.h"
#include "engine/scene/SceneObject.h"

namespace Tavrin {
namespace {

using engine::Vec3;

// A leave counts as this much waiting, so the checks after it come early.
constexpr float kWaitedAfterLeave = 1;
constexpr float kFacingToleranceDegrees = 5;
// Together with kNearerBy this means that a place 9998.5 or more away is never taken.
constexpr float kNoPlaceYet = 9999;
// A later place on the circle must be this much nearer to be taken.
constexpr float kNearerBy = 0.5f;

Vec3 OnGround(Vec3 direction) {
    return {direction.x, 0, direction.z};
}

}  // namespace

AIBase::AIBase(eAIType type) : aiType_(type) {}
// Defined here, where AIActionBase is a complete type, because destroying the list of actions
// needs that.
AIBase::~AIBase() = default;

void AIBase::Initialize(AvatarBase* owner, std::shared_ptr<AIInfo> info) {
    if (!owner || !info) return;
    owner_ = owner;
    ownerAvatarRef_ = owner;
    aiData_.Load(std::move(info), *owner);
    // Comes last, so that an override finds the owner set and the row loaded.
    SetDefaultActions();
}

void AIBase::OnDestroy() {
    aiData_.Clear();
    ForgetSuccessor();
}

ComponentAI* AIBase::GetAI() const {
    return GetAvatar() ? owner_->GetAIComponent() : nullptr;
}

AIUserData& AIBase::UserData() const {
    return owner_->GetAIComponent()->UserData();
}

MovementAgent& AIBase::Agent() const {
    return *owner_->Agent();
}

ComponentSkill& AIBase::Skills() const {
    return *owner_->GetSkillComponent();
}

// Entering and leaving

bool AIBase::Enter() {
    ComponentAI* ai = GetAI();
    if (!ai) return false;
    // No successor is handed over, because this behaviour carries on with its own entry below.
    if (ai->ActiveAI() && ai->ActiveAI() != this) ai->ActiveAI()->PassiveLeave(nullptr);
    ai->OnAIActive(this);

    SetAIData();
    // Bad data makes a behaviour leave at once.
    if (ai->ActiveAI() != this) return true;
    aiState_ = AIState::Running;
    isActive_ = true;
    PostEnter();
    return true;
}

bool AIBase::SetAIData() {
    leaveAnim_ = aiData_.GetStringData(AIDataFiled::AILeaveAnim);
    return true;
}

void AIBase::PassiveLeave(AIBase* next) {
    if (!waitToEnterAI_) waitToEnterAI_ = next;
    if (aiState_ != AIState::WaitToleave) return ChangetoWaitLeaveState(true);
    if (!IsDefault) return;

    // A default behaviour is refused the leave that it began by itself, but not this one.
    leavingPassively_ = true;
    // With no animation playing, no OnAnimEnd will come to complete the leave, so it is completed
    // here.
    if (!playingLeaveAnim_) Leave(true);
}

void AIBase::ChangetoWaitLeaveState(bool passive) {
    aiState_ = AIState::WaitToleave;
    leavingPassively_ = passive;
    playingLeaveAnim_ = !leaveAnim_.empty();
    if (playingLeaveAnim_) {
        Unit().PlayAnimation(leaveAnim_);
    } else {
        Leave(passive);
    }
}

bool AIBase::Leave(bool bPassive) {
    if (!bPassive && IsDefault) return false;
    // The pointer is cleared before ActionEnd, so a call from there back into this behaviour finds
    // no action to end a second time.
    if (AIActionBase* action = std::exchange(runningAction_, nullptr)) action->ActionEnd();

    aiState_ = AIState::none;
    isActive_ = false;
    ++timesLeft_;
    aiData_.InitConditionCollection();
    // A wait of 1.5 has half a second left after this; a wait of 1 or less is over at the next
    // evaluation.
    aiCondCheckDelTime_ = kWaitedAfterLeave;
    aiActionCheckDelTime_ = kWaitedAfterLeave;

    if (ComponentAI* ai = GetAI()) ai->OnAIInActive(this, !bPassive);
    // The component hears of this leave before the successor enters, and the pointer is emptied
    // first, so one request leads to one entry.
    if (AIBase* next = std::exchange(waitToEnterAI_, nullptr)) next->Enter();
    return true;
}

// Running

bool AIBase::HasWaited(float& timer, float waitTime) {
    // A full timer stays full until the caller resets it. A wait of 0 passes at the first call.
    if (timer >= waitTime) return true;
    timer += ComponentAI::delta();
    return false;
}

void AIBase::CustomUpdate() {
    if (!HasWaited(aiUpdateDelTime_, aiData_.updateWaitTime)) return;
    aiUpdateDelTime_ = 0;
    // A true CheckLeave skips the update; it does not start a leave.
    if (aiState_ == AIState::Running && !CheckLeave()) UpdateRunState();
}

bool AIBase::CheckLeave() const {
    return !AvatarBase::IsValid(GetAvatar()) || Unit().IsDead() || !isActive_;
}

void AIBase::UpdateRunState() {
    RunActions();
}

bool AIBase::RunActions() {
    // The state alone can't show a leave, since a behaviour that left and was entered again is
    // Running as before. The count differs even then.
    const int timesLeftBefore = timesLeft_;
    CheckAction();
    if (runningAction_) runningAction_->UpdateRunState();
    return timesLeft_ == timesLeftBefore && aiState_ == AIState::Running;
}

void AIBase::CheckAction() {
    // The skill test stands before the reset, so the timer stays full during a skill and the check
    // follows at the first evaluation after it.
    if (!HasWaited(aiActionCheckDelTime_, aiData_.actionsWaitCheckTime) || Skills().IsSkillUsing()) return;
    aiActionCheckDelTime_ = 0;

    const auto first = std::ranges::find_if(actions_, &AIActionBase::NeedStart);
    AIActionBase* chosen = first == actions_.end() ? nullptr : first->get();
    if (runningAction_ && runningAction_ != chosen) runningAction_->ActionEnd();
    runningAction_ = chosen;

    if (chosen) {
        // An action that is chosen again while it runs goes on undisturbed; one that has stopped
        // is started anew.
        if (chosen->Status() != AIActionBase::ActionStatus::Running) chosen->ActionStart();
    } else if (!IsDefault) {
        ChangetoWaitLeaveState(false);
    }
}

// A leave animation ends a leave as the behaviour's own, so that the next behaviour is chosen at once; only
// the default one, which would refuse that, keeps a leave it was asked for.
void AIBase::OnAnimEnd() {
    if (aiState_ == AIState::WaitToleave) {
        // If the default behaviour now refuses its own leave, it stays in WaitToleave, and this
        // flag lets a later PassiveLeave complete at once.
        playingLeaveAnim_ = false;
        Leave(IsDefault && leavingPassively_);
    } else if (aiState_ == AIState::Running) {
        OnAnimEndRunning();
    }
}

void AIBase::Pause(bool pause) {
    if (runningAction_) runningAction_->Pause(pause);
}

void AIBase::Enable(bool enable) {
    if (!enable && GetAI()) GetAI()->RemoveAIStateFromCanEnterList(this);
}

void AIBase::ShowView(bool show) const {
    if (Unit().viewBehaviour) Unit().viewBehaviour->showView = show;
}

// Facing and places

// A unit that was never asked to look faces nothing.
// A direction without length makes an angle of 0 with any other.
bool AIBase::isLookingAtDest(Vec3 dest) const {
    if (!Unit().GetActionComponent()->lookInfo || !Unit().Owner()) return false;
    return engine::Angle(OnGround(dest), OnGround(Unit().Owner()->Forward())) <= kFacingToleranceDegrees;
}

bool AIBase::IsLookingAt(const AvatarBase& target) const {
    return isLookingAtDest(Direction(Unit(), target));
}

void AIBase::LookAt(const AvatarBase& target) const {
    Unit().GetActionComponent()->SetLookAtDest(true, Direction(Unit(), target));
}

void AIBase::StopLooking() const {
    Unit().GetActionComponent()->SetLookAtDest(false, engine::kZero);
}

bool AIBase::IsTurning() const {
    const auto& request = Unit().GetActionComponent()->lookInfo;
    return request && request->ShouldLookat;
}

Vec3 AIBase::GetRotateNearPos(const std::vector<AvatarBase*>& avatarList, float gapL, Vec3 tarPos,
                              Vec3 rotatePos, const AvatarBase& curAvatar) {
    const float step = ArcDegrees(gapL, engine::Distance(tarPos, rotatePos));
    // A step of 0 would keep the loop below from ending. Written this way, the test also catches a
    // step that is not a number.
    if (!(step > 0)) return rotatePos;

    Vec3 best = rotatePos;
    float bestDistance = kNoPlaceYet;
    for (float angle = 0; angle < kFullTurn; angle += step) {
        const Vec3 place = tarPos + Turned(rotatePos - tarPos, angle);
        const auto blocks = [&](const AvatarBase* other) { return StandsInTheWay(*other, place, curAvatar); };
        if (std::ranges::any_of(avatarList, blocks)) continue;
        const float distance = engine::Distance(place, curAvatar.position());
        // With a best distance of 3, a place at 2.6 is passed over and one at 2.4 is taken. The
        // result can thus be up to 0.5 farther away than the nearest free place.
        if (bestDistance > distance + kNearerBy) {
            best = place;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace Tavrin
