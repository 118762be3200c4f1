/*
 * Owns a unit's behaviours and decides which of them runs. Behaviours whose conditions hold join
 * canEnterAIList_, SetAItoActive picks from it, and the behaviours report back through OnAIActive
 * and OnAIInActive, which keep activeAI_ current. Level end, damage and the auto-combat switch
 * arrive as events. Because a behaviour can cause its own removal while it runs, dropped ones wait
 * in retired_ instead of being destroyed at once.
 */
#include "battle/ai/ComponentAI.h"

#include <algorithm>

#include "base/Text.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/components/ComponentAction.h"
#include "battle/units/components/ComponentAttribute.h"
#include "battle/units/components/ComponentEvent.h"
#include "battle/units/components/ComponentState.h"
#include "battle/units/skills/ComponentSkill.h"
#include "core/DebugManager.h"
#include "core/GameBehaviour.h"
#include "core/Messenger.h"
#include "data/records/battle/AIInfo.h"
#include "data/records/unit/AvatarInfo.h"

namespace Tavrin {

// With frames of 0.02 seconds, one evaluation stands for 0.02 * 4 = 0.08 seconds.
float ComponentAI::delta() {
    return GameBehaviour::delt() * tickRate;
}

bool ComponentAI::Initialize(AvatarBase* unit) {
    if (!unit || !ComponentBase::Initialize(unit)) return false;
    bNeedTick = true;
    // This only builds the behaviours; none is entered before OnPostInit.
    LoadAIList("");

    if (unit->IsHero())
        Messenger::AddListener(Messenger::eEvent::openAutoCombat, this, &ComponentAI::SetHeroUpdateAI);
    Messenger::AddListener(Messenger::eEvent::levelend, this, &ComponentAI::OnLevelEnd);
    unit->GetEventComponent()->AddListener<eLocalEvent::damaged>({this, &ComponentAI::OnEventDamageded});
    return true;
}

void ComponentAI::OnPostInit() {
    ClearSkill();
    userData_.Clear();
    // Must follow Clear, which sets this value to zero.
    userData_.LastMaxHPForAIChangeFE = GetAvatar()->GetAttrComponent()->GetAttrMax("hp");

    // Every behaviour gets its PostInit before any of them is entered below.
    if (initAI_) initAI_->PostInit();
    for (const auto& ai : aiList_) ai->PostInit();

    if (!openedAI_) return;
    // An init behaviour takes the place of the default one at the start; the default can still
    // follow once nothing is active.
    if (initAI_) {
        EnterInitAI();
    } else {
        EnterDefaultAI();
    }
}

void ComponentAI::Update() {
    // A dropped behaviour stays active for as long as its leave animation plays.
    if (!retired_.empty()) std::erase_if(retired_, [this](const auto& ai) { return ai.get() != activeAI_; });

    // Comes before the checks below, so a walk already ordered goes on while the AI is paused,
    // closed or disabled.
    GetAvatar()->Agent()->DoMove();
    // The counter advances before the test, so evaluations fall on frames 4, 8, 12 and so on.
    if (++frames_ % tickRate != 0 || !openedAI_ || pauseAI_ || !enable_) return;
    if (activeAI_) activeAI_->CustomUpdate();
    UpdateCheckAIConditions();
}

void ComponentAI::OnDestroy() {
    // Null when the unit died while the components before this one were set up.
    if (!GetAvatar()) return;
    ClearAIList();
    // Without this the pointer would still name a behaviour that now sits in retired_.
    activeAI_ = nullptr;
    userData_.Clear();
    // Two units that hate each other would keep each other in memory.
    userData_.hatredEnemy = nullptr;

    if (GetAvatar()->IsHero())
        Messenger::RemoveListener(Messenger::eEvent::openAutoCombat, this, &ComponentAI::SetHeroUpdateAI);
    Messenger::RemoveListener(Messenger::eEvent::levelend, this, &ComponentAI::OnLevelEnd);
    GetAvatar()->GetEventComponent()->RemoveAllOf(*this);
}

// The list of behaviours

void ComponentAI::LoadAIList(const std::string& tempAI) {
    // Leaving comes first, while the old list and blackboard are still there for the active
    // behaviour to use.
    LeaveActiveAI();
    userData_.Clear();
    ClearAIList();

    const AvatarBase& unit = *GetAvatar();
    const std::string& own = unit.InstData().ai.empty() ? unit.Data()->ai() : unit.InstData().ai;
    // A text such as "a#b" names two behaviours, added in that order; empty pieces are skipped.
    for (const std::string& name : base::SplitNonEmpty(tempAI.empty() ? own : tempAI, '#')) AddAI(name);
    // An init behaviour alone does not enable the AI, since it is not kept in aiList_.
    enable_ = !aiList_.empty();
}

void ComponentAI::AddAI(const std::string& name) {
    const std::shared_ptr<AIInfo> row = AIInfo::datasByName()[name];
    if (!row) return DebugManager::LogError("cannot find ai, name:" + name);
    const auto type = row->parsedOnce([&] { return base::ParseEnum<AIBase::eAIType>(row->aiType()); });
    if (!type) return DebugManager::LogError(row->aiType() + " is not defined.");
    std::unique_ptr<AIBase> ai = AIBase::AIFactory(*type, GetAvatar(), row);
    if (!ai) return;

    // When several rows are marked as default, the last one added wins.
    if (row->isDefault()) {
        ai->IsDefault = true;
        defaultAI_ = ai.get();
    }
    if (*type != AIBase::eAIType::init) return aiList_.push_back(std::move(ai));
    // The assignment below destroys an earlier init behaviour, so defaultAI_ must not go on
    // pointing at it.
    if (defaultAI_ == initAI_.get()) defaultAI_ = nullptr;
    initAI_ = std::move(ai);
}

void ComponentAI::ClearAIList() {
    canEnterAIList_.clear();
    defaultAI_ = nullptr;
    // The active behaviour may have been handed a successor by SetAItoActive, and that one is
    // about to be retired.
    if (activeAI_) activeAI_->ForgetSuccessor();
    for (auto& ai : aiList_) Retire(std::move(ai));
    aiList_.clear();
    if (initAI_) Retire(std::move(initAI_));
}

// OnDestroy runs at once, but the object lives on in retired_ until Update finds that it is no
// longer active.
void ComponentAI::Retire(std::unique_ptr<AIBase> ai) {
    ai->OnDestroy();
    retired_.push_back(std::move(ai));
}

AIBase* ComponentAI::FindAI(AIBase::eAIType type) const {
    const auto found = std::ranges::find(aiList_, type, &AIBase::AIType);
    if (found != aiList_.end()) return found->get();
    // The init behaviour is held outside aiList_, so the search above cannot find it.
    return type == AIBase::eAIType::init ? initAI_.get() : nullptr;
}

AIBase* ComponentAI::GetAI(AIBase::eAIType type) const {
    AIBase* ai = FindAI(type);
    if (!ai) DebugManager::LogError("No AI found : " + base::EnumName(type));
    return ai;
}

// What happens to the unit

void ComponentAI::OnDead() {
    // Disabling first keeps EnterDefaultAI from starting anything while the active behaviour
    // leaves.
    enable_ = false;
    ClearAIList();
    userData_.Clear();
    // The active behaviour has been retired by now but not destroyed, so it can still be told to
    // leave.
    LeaveActiveAI();
}

void ComponentAI::OnRelive() {
    GetAvatar()->GetStateComponent()->ChangeToAvatarToRelive();
    // Also enables the AI again after OnDead. Nothing is entered here; the next evaluation chooses
    // a behaviour.
    LoadAIList("");
    GetAvatar()->GetAttrComponent()->ResetHPMPSP(true, true, true);
}

void ComponentAI::OnAnimEnd() {
    if (activeAI_) activeAI_->OnAnimEnd();
}

void ComponentAI::OnLevelEnd(int /*result*/) {
    LeaveActiveAI();
    GetAvatar()->Agent()->StopMove();
    GetAvatar()->PlayAnimation(ComponentAction::animName_Idle);
    enable_ = false;
}

void ComponentAI::SetHeroUpdateAI(bool update, AvatarBase* target) {
    if (target == GetAvatar()) OnNotifyOpenAutoAI(update);
}

void ComponentAI::OnNotifyOpenAutoAI(bool update) {
    openedAI_ = update;
    // Has no effect while a behaviour is active, because EnterDefaultAI refuses to replace one.
    if (update) return EnterDefaultAI();
    LeaveActiveAI();
    activeAI_ = nullptr;
}

void ComponentAI::OnEventDamageded(AvatarBase* caster, int /*damageSourceType*/) {
    // The latest living attacker replaces the one before; damage without a caster, or from a dead
    // one, changes nothing.
    if (caster && caster->IsAlive()) userData_.hatredEnemy = Hold(caster);
}

void ComponentAI::PauseAI(bool pause) {
    pauseAI_ = pause;
    if (activeAI_) activeAI_->Pause(pause);
}

void ComponentAI::UpdateActiveAISkillData() {
    if (activeAI_) activeAI_->SetAIData();
}

void ComponentAI::ClearSkill() {
    GetAvatar()->GetSkillComponent()->CancelSkill();
    userData_.ClearSkill();
}

// Choosing the behaviour

void ComponentAI::EnterInitAI() {
    if (enable_ && initAI_) initAI_->Enter();
}

void ComponentAI::EnterDefaultAI() {
    if (enable_ && defaultAI_ && !activeAI_) defaultAI_->Enter();
}

void ComponentAI::LeaveActiveAI() {
    if (activeAI_) activeAI_->PassiveLeave(nullptr);
}

void ComponentAI::UpdateCheckAIConditions() {
    // The update just before may have ended the level, or the unit's life.
    if (!enable_) return;
    for (const auto& ai : aiList_) ai->UpdateCheckCondition();
    SetAItoActive();
}

// The first to join wins a tie. It leaves the list when it is chosen and joins again at the back, so equal
// priorities take turns.
void ComponentAI::SetAItoActive() {
    // With no candidate a running behaviour simply continues, and the default fills in only when
    // nothing is active.
    if (canEnterAIList_.empty()) return EnterDefaultAI();
    AIBase* candidate = *std::ranges::max_element(canEnterAIList_, {}, &AIBase::GetAIPrior);
    // An active winner keeps its place in the list, so it goes on competing at the next
    // evaluation.
    if (candidate == activeAI_) return;

    RemoveAIStateFromCanEnterList(candidate);
    if (activeAI_) {
        // The candidate is passed on as successor rather than entered here, since the active
        // behaviour may need time to leave.
        activeAI_->PassiveLeave(candidate);
    } else if (!candidate->Enter()) {
        candidate->PassiveLeave(nullptr);
    }
}

void ComponentAI::AddAIStateInCanEnterList(AIBase* ai) {
    // A behaviour already waiting keeps its place, which decides ties.
    if (std::ranges::count(canEnterAIList_, ai) == 0) canEnterAIList_.push_back(ai);
}

void ComponentAI::RemoveAIStateFromCanEnterList(AIBase* ai) {
    std::erase(canEnterAIList_, ai);
}

void ComponentAI::OnAIInActive(const AIBase* ai, bool setNextAI) {
    // A behaviour that was replaced in the middle of its own update must not unseat its replacement.
    if (ai != activeAI_) return;
    // Must be null before the next choice, or EnterDefaultAI would refuse and a candidate would be
    // sent to the behaviour that has just left.
    activeAI_ = nullptr;
    if (setNextAI) SetAItoActive();
}

}  // namespace Tavrin
