/*
 * Runs one pooled effect through its life. Initialize takes the caster's data, Start tests the
 * target and registers the effect with it, and Update activates it after its delay, repeats it at
 * its interval and ends it when its duration is over. DoEffectEnd ends the started columns; after
 * that the effect either waits until its end flags are gone or goes straight on to start its
 * follow-ups, leave the unit and be handed back. Columns can end the effect or kill its owner in
 * the middle of a step, so the state flags are set before columns run and the owner is looked up
 * again.
 */
#include "battle/units/effects/SkillEffectBase.h"

#include <algorithm>

#include "base/Text.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/CacheManager.h"
#include "battle/units/components/ComponentAttribute.h"
#include "battle/units/components/ComponentFaction.h"
#include "battle/units/components/ComponentState.h"
#include "battle/units/effects/EffectRules.h"
#include "battle/units/effects/SkillEffectObject.h"
#include "battle/units/skills/ComponentSkill.h"
#include "core/DebugManager.h"
#include "core/GameBehaviour.h"
#include "data/records/skill/SkillInfo.h"
#include "engine/time/Random.h"

namespace Tavrin {
namespace {

constexpr int kPercent = 100;

// An effect in the list can be handed back and taken again while an earlier one ends.
void OverrideAll(const EffectHolder::Effects& effects, const AvatarBase& owner) {
    for (const auto& effect : effects) {
        if (effect->GetOwnerAvatar() == &owner) effect->DoEffectEnd(true);
    }
}

}  // namespace

// The name is stored last, so it stays empty when there is no such row or a column cannot be
// built. Initialize takes an empty name as a sign that the effect cannot be used.
SkillEffectBase::SkillEffectBase(const std::string& effectName)
    : data_(SkillEffectInfo::datasByName()[effectName]) {
    if (!data_) return;
    rules_ = &EffectRules::Of(*data_);
    try {
        MakeEffectObjects();
        skillEffectName_ = effectName;
    } catch (const std::invalid_argument& error) {
        DebugManager::LogError("cannot make skill effect " + effectName + ": " + error.what());
    }
}

SkillEffectBase::~SkillEffectBase() = default;

const std::string& SkillEffectBase::mutexGroup() const {
    return rules_->mutexGroup;
}

// Null when the row leaves that column empty.
SkillEffectObject* SkillEffectBase::GetEffectObject(eSkillEffectType column) const {
    const auto found = std::ranges::find(effects_, column, &Column::type);
    return found == effects_.end() ? nullptr : found->object.get();
}

// On false the effect has already handed itself back, and the caller must drop it. On true the
// caller goes on to Start, which either registers the effect or hands it back.
bool SkillEffectBase::Initialize(EffectCasterData casterData, bool isPassive, SkillExrDataPtr exrData) {
    BeginUse();
    sameEffectDisableThisFlag_ = doneEnd_ = waitToEnd_ = false;
    endEffectWaiter_.Clear();
    if (skillEffectName_.empty() || !casterData.caster()) {
        HandBack();
        return false;
    }
    casterData_ = std::move(casterData);
    casterRef_ = casterData_.caster();
    exrData_ = std::move(exrData);
    isPassiveSkillEffect_ = isPassive;
    inUse_ = true;
    for (Column& column : effects_) {
        column.started = false;
        column.object->Initialize();
    }
    return true;
}

// Starting

void SkillEffectBase::Start(AvatarBase* ownerAvatar, bool sameEffectDisableThisFlag, bool hitEffect,
                            float defaultDurTime) {
    // Does nothing without a successful Initialize before it, or when the effect is already on a
    // unit.
    if (!inUse_ || registered_) return;
    const Busy busy(*this);
    sameEffectDisableThisFlag_ = sameEffectDisableThisFlag;
    isCaster_ = ownerAvatar == GetCasterAvatar();

    const auto takesEffects = [&] {
        return !ownerAvatar->IsDead() && ownerAvatar->GetSkillComponent()->TakesEffects();
    };
    // The null test has to come first, because the filter and takesEffects both dereference the
    // owner. The rate comes last, so a target that the filter refuses costs no roll.
    const bool admitted = ownerAvatar && PassesFactionFilter(*ownerAvatar, !hitEffect) && PassesRate();
    // What follows an overridden effect can kill the owner, so it is asked twice.
    if (!admitted || !takesEffects() || !SettleMutex(*ownerAvatar) || !takesEffects()) return HandBack();
    Register(*ownerAvatar, defaultDurTime);
    // A delay of 0 acts here, before the holder has merged the effect into its list; any other
    // delay is left to Update.
    if (delayTime_ == 0) SetActive();
}

// In the fire phase a caster gets its own effects whatever their cell says, unless it says only "friend".
bool SkillEffectBase::PassesFactionFilter(const AvatarBase& owner, bool firePhase) const {
    // The caster's side is the one recorded in the caster data and the owner's is its present one,
    // so a later change of the caster's faction does not count. One matching word is enough: for
    // "friend#self" the caster fails the first word and passes on the second.
    const std::string& casterSide = casterData_.casterFaction;
    const std::string& ownerSide = owner.GetFactionComponent()->CurFaction();
    return std::ranges::any_of(rules_->factionAssist, [&](const std::string& word) {
        if (word == "friend") return !isCaster_ && ComponentFaction::IsFriend(casterSide, ownerSide);
        if (isCaster_ && (firePhase || word == "self")) return true;
        return word == "enemy" && ComponentFaction::IsEnemy(casterSide, ownerSide);
    });
}

bool SkillEffectBase::PassesRate() const {
    // A rate below 1, such as 0, skips the roll and lets the effect through. From 100 up every
    // roll passes.
    return rules_->rate < 1 || engine::Random::Range(0, kPercent) <= rules_->rate;
}

// False when this effect gives way.
bool SkillEffectBase::SettleMutex(AvatarBase& owner) {
    using enum EffectRules::Mutex;
    // None and Stack let the effect in beside its rivals.
    if (rules_->mutex != Override && rules_->mutex != Abandon) return true;
    const EffectHolder& holder = *owner.GetSkillComponent();
    const EffectHolder::Effects rivals = holder.IsEffectExistSameNameOrGroup(*this);
    if (rules_->mutex == Abandon) return rivals.empty();
    // Only when it has no rival does a pausing effect end the other pausing effects on the unit.
    // This effect is not registered yet, so it cannot be in either list.
    OverrideAll(rivals.empty() && data_->pause() ? holder.GetType_Pause_Effects() : rivals, owner);
    return true;
}

void SkillEffectBase::Register(AvatarBase& owner, float defaultDurTime) {
    ownerAvatarRef_ = &owner;
    owner.GetSkillComponent()->AddEffect(*this);
    registered_ = true;
    initTime_ = GameBehaviour::pvpTime();
    durTime_ = defaultDurTime;
    // Any value but kRowDuration is taken as it is, without the addition from exrData_. A row
    // duration of 5 with exrCoef1 at 0.5 and awakeSkillLevel at 2 gives 5 + 0.5 * 2 = 6.
    if (defaultDurTime == kRowDuration) {
        durTime_ = Evaluate(rules_->duration, GetCasterAvatar(), &owner);
        if (exrData_) durTime_ += exrData_->exrCoef1 * static_cast<float>(exrData_->awakeSkillLevel);
    }
    delayTime_ = rules_->DrawDelay();
}

// Running

void SkillEffectBase::Update() {
    if (!registered_) return;
    const Busy busy(*this);
    // An assist may take itself off the list.
    for (size_t index = 0; index < asstists_.size(); ++index) asstists_[index]->Update();
    // An effect that waits for its end flags is still registered, so its assists go on updating,
    // but it must not start or end again.
    if (doneEnd_) return;

    const float now = GameBehaviour::pvpTime();
    // Each update takes one step at most, and the end is tested before the repeat. With duration 3
    // and interval 1, an effect activated at 10 repeats at 11 and 12 and ends at 13. A late update
    // moves the later repeats, because the interval counts from the last start. A negative
    // duration does not run out; one of 0 ends at the first update that finds the effect active.
    if (!isActive_) {
        if (now - initTime_ >= delayTime_) SetActive();
    } else if (durTime_ >= 0 && now - activeStartTime_ >= durTime_) {
        DoEffectEnd(false);
    } else if (rules_->interval > 0 && now - lastEffectTime_ >= rules_->interval) {
        // A repeat that fails ends the effect, while SetActive ignores the result of the first
        // start.
        if (!DoEffectStart(false)) DoEffectEnd(false);
    }
}

void SkillEffectBase::SetActive() {
    // Both fields are set before the columns run. A column can end the effect, and HandBack then
    // clears isActive_; setting it afterwards would mark a handed-back effect as active.
    activeStartTime_ = GameBehaviour::pvpTime();
    isActive_ = true;
    DoEffectStart(true);
}

bool SkillEffectBase::DoEffectStart(bool firstTime) {
    lastEffectTime_ = GameBehaviour::pvpTime();
    AvatarBase* owner = GetOwnerAvatar();
    if (!owner || owner->IsDead() || !OwnerAcceptsState(*owner)) return false;
    for (Column& column : effects_) {
        // A column can end this very effect: by closing it, or by killing the owner.
        if (doneEnd_ || !GetOwnerAvatar()) return false;
        // Repeats at the interval leave the particle column alone.
        if (column.type == eSkillEffectType::particle && !firstTime) continue;
        // Marked before the call, so that a column that ends the effect from inside its own
        // EffectStart still gets its EffectEnd.
        column.started = true;
        column.object->EffectStart();
    }
    return true;
}

bool SkillEffectBase::OwnerAcceptsState(AvatarBase& owner) const {
    if (!rules_->state || owner.GetStateComponent()->CanAddSkillState(*rules_->state)) return true;
    DebugManager::Log("can not add skill state:" + base::EnumName(*rules_->state));
    return false;
}

void SkillEffectBase::OnOwnerAvatarSpiritEvent(bool bEnter) {
    for (Column& column : effects_) column.object->OnOwnerAvatarSpiritEvent(bEnter);
}

// Ending

void SkillEffectBase::DoEffectEnd(bool overrideEnd) {
    if (!inUse_ || doneEnd_) return;
    const Busy busy(*this);
    // Set before the columns end, because one of them can lead back here, and the second call must
    // then return at once.
    doneEnd_ = true;
    for (Column& column : effects_) {
        // The exchange clears the mark even when the owner is gone, and a column that was not
        // started gets no EffectEnd. The owner is asked for at each column, since the one before
        // may have removed it.
        if (std::exchange(column.started, false) && GetOwnerAvatar()) column.object->EffectEnd(overrideEnd);
    }
    UnInitialize();
}

void SkillEffectBase::ClearWhen(Field flag) {
    if (data_->getFlagVal(flag)) DoEffectEnd(false);
}

void SkillEffectBase::ClearSkillEffectBySpiritChange() {
    ClearWhen("spiritChange");
}

void SkillEffectBase::ClearSkillEffectByBreak() {
    ClearWhen("breakEnd");
}

void SkillEffectBase::ClearSkillEffectByHitted() {
    ClearWhen("hittedEnd");
}

void SkillEffectBase::ClearSkillEffectByDead() {
    ClearWhen("deadEnd");
}

void SkillEffectBase::ClearSkillEffectByState(SkillStateInfo::eState state) {
    // A row without a state equals none, so its effect stays.
    if (rules_->state == state) DoEffectEnd(false);
}

void SkillEffectBase::UnInitialize() {
    const AvatarBase* owner = GetOwnerAvatar();
    doneEnd_ = true;
    // Waiting makes sense only on an owner that still takes effects; without one, or on a closed
    // unit, the effect finishes at once whatever flags are left.
    waitToEnd_ = endEffectWaiter_.Count() > 0 && owner && owner->GetSkillComponent()->TakesEffects();
    if (!waitToEnd_) RealUnInitialize();
}

void SkillEffectBase::EndEffectWaiter::Remove(const std::string& flag) {
    flags_.erase(flag);
    // Taking away the last flag finishes the effect only if it is already waiting. Flags removed
    // earlier just empty the set, and UnInitialize then finds nothing to wait for.
    if (effect_.waitToEnd_ && flags_.empty()) effect_.RealUnInitialize();
}

void SkillEffectBase::RealUnInitialize() {
    const Busy busy(*this);
    waitToEnd_ = false;
    // Follow-ups come first because they need the owner, which HandBack clears, and the caster
    // data. An effect that ends before it was registered starts none.
    if (registered_) CheckToCreateNewEffect();
    if (AvatarBase* owner = GetOwnerAvatar()) owner->GetSkillComponent()->RemoveEffect(*this);
    HandBack();
}

void SkillEffectBase::CheckToCreateNewEffect() {
    for (const EffectRules::FollowUp& followUp : rules_->followUps) {
        // A malformed entry has no names, so after the message the loop below does nothing for it.
        if (followUp.malformed)
            DebugManager::LogError("CheckToCreateNewEffect error : " + *followUp.malformed);
        AvatarBase* target = followUp.onOwner ? GetOwnerAvatar() : GetCasterAvatar();
        if (!target) continue;
        for (const std::string& name : followUp.effectNames) {
            const auto effect = CacheManager::GetInstance().GetFreeSkillEffect(name);
            // The follow-up gets a copy of the caster data, since this effect still holds its own.
            // It starts with hitEffect false and so is judged by the fire-phase filter.
            if (effect && effect->Initialize(casterData_, isPassiveSkillEffect_, exrData_)) {
                effect->Start(target, false, false);
            }
        }
    }
}

void SkillEffectBase::HandBack() {
    // With inUse_ false, a late Start or DoEffectEnd on this effect returns at once.
    inUse_ = registered_ = isActive_ = isCaster_ = false;
    ownerAvatarRef_ = nullptr;
    Release();
}

// The caster is let go only here, because a hit that ended its own effect still reads it.
void SkillEffectBase::ReturnToPool() {
    casterData_ = {};
    casterRef_ = nullptr;
    CacheManager::GetInstance().FreeSkillEffect(shared_from_this());
}

// Expressions

float SkillEffectBase::Evaluate(std::string_view expression) {
    return Expression::Evaluate(expression);
}

float SkillEffectBase::Evaluate(const EffectExpression& expression, AvatarBase* caster,
                                AvatarBase* target) const {
    // A missing caster or target gives 0 just as an empty text does, so a row duration becomes 0
    // when the caster is gone.
    if (expression.Text().empty() || !caster || !target) return 0;
    const auto valueOf = [&](std::string_view first, std::string_view second) {
        if (first == "caster") return caster->GetAttrComponent()->GetAttr(second);
        if (first == "target") return target->GetAttrComponent()->GetAttr(second);
        // Whatever follows "skill" is ignored: skill_lv and skill_x both give the level.
        if (first == "skill") return static_cast<float>(SkillLevelOn(*caster));
        DebugManager::LogWarning("Expression incorrect : " + expression.Text());
        // An unknown first word counts as 1, so "other_x*5" gives 5 and a warning.
        return 1.0f;
    };
    return expression.Evaluate(std::cref(valueOf));
}

// An extra hit effect has the level of the skill that added it, not of the attack that carries it.
int SkillEffectBase::SkillLevelOn(const AvatarBase& caster) const {
    const ComponentSkill& skills = *caster.GetSkillComponent();
    // A name in both maps takes the caster map's level. Without an entry in either, the level is
    // that of the effect's own skill, or 0 when it has none.
    if (const int* level = skills.MoreHitEffectCaster().Find(skillEffectName_)) return *level;
    if (const int* level = skills.MoreHitEffectTarget().Find(skillEffectName_)) return *level;
    return ownerSkilldata() ? skills.GetSkillLevel(ownerSkilldata()->name()) : 0;
}

// "FALSE" counts as false too, but "0" does not.
bool SkillEffectBase::IsFalseStr(std::string_view text) {
    return text.empty() || base::EqualsIgnoreCase(text, "false");
}

}  // namespace Tavrin
