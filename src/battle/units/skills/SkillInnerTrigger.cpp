/*
 * Turns battle events into requests to cast one trigger skill. The constructor parses the row and
 * keeps the hp and sp references up to date through two listeners of its own; Start then
 * subscribes the handler that fits the row's kind, or for entering a level fires at once. Handlers
 * test their own condition and pass on to DoCounterAndEffect, which applies the cooldown, the
 * firing limit and the roll before it queues the skill's name. Counters and references live in the
 * object between events, so it matters whether a handler updates them before or after that call.
 * RemoveTrigger takes the subscriptions back.
 */
#include "battle/units/skills/SkillInnerTrigger.h"

#include <algorithm>

#include "base/Numbers.h"
#include "base/Text.h"
#include "battle/scene/level/PvPRandom.h"
#include "battle/scene/level/SystemLevel.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/components/ComponentAttribute.h"
#include "battle/units/components/ComponentEvent.h"
#include "battle/units/skills/ComponentSkill.h"
#include "core/DebugManager.h"
#include "core/GameManager.h"
#include "core/Messenger.h"
#include "data/records/skill/SkillEffectInfo.h"
#include "data/records/skill/SkillInfo.h"

namespace Tavrin {
namespace {

using Kind = SkillInnerTrigger::SkillTriggerType;
using Global = Messenger::eEvent;
using Self = SkillInnerTrigger;

constexpr int kTriggerStream = 7;
constexpr int kPercent = 100;
// Stands in for a row whose accumulate count is 0, so such a skill is in practice not limited in
// number.
constexpr int kUnlimitedFirings = 999999;

bool IsDamage(eAttributeChangeType change) {
    return change == eAttributeChangeType::damage_Normal || change == eAttributeChangeType::damage_Critical;
}

}  // namespace

// The later initialisers read info_, because the parameter has been moved from by then; this needs
// info_ to stay declared ahead of them in the class. A probability of 0 in the row means 100, not
// "never". The caster must already have its event and attribute components, since the body uses
// both.
SkillInnerTrigger::SkillInnerTrigger(AvatarBase& caster, std::shared_ptr<SkillInfo> info)
    : caster_(caster),
      info_(std::move(info)),
      triggerType_(base::ParseEnum<Kind>(info_->triggerType())),
      trigValues_(base::Split(info_->triggerValue(), '|')),
      trigValue_(base::ParseFloat(info_->triggerValue()).value_or(0)),
      trigProbability_(info_->triggerProbability() == 0 ? kPercent : info_->triggerProbability()),
      trigAccCount_(info_->triggerAccumulateCount() == 0 ? kUnlimitedFirings
                                                         : info_->triggerAccumulateCount()) {
    Reset();
    ComponentEvent& events = *caster_.GetEventComponent();
    events.AddListenerEnd<eLocalEvent::transform>({this, &Self::SetReferenceOnTransform});
    events.AddListener<eLocalEvent::revive>({this, &Self::SetHeroInfoRelive});
}

void SkillInnerTrigger::Start() {
    // With an unknown kind nothing more is subscribed, and the trigger stays idle apart from
    // keeping its references.
    if (!triggerType_) return DebugManager::LogError("unknown triggerType of skill " + info_->name());
    using enum eLocalEvent;
    ComponentEvent& own = *caster_.GetEventComponent();
    // clang-format off
    switch (*triggerType_) {
        case Kind::enterSpirit: return own.AddListenerEnd<transform>({this, &Self::OnEventEnterSpirit});
        case Kind::leaveSpirit: return own.AddListenerEnd<transform>({this, &Self::OnEventLeaveSpirit});
        case Kind::hpspLostPercent: return own.AddListener<attrChanged>({this, &Self::OnEventAttrChanged});
        case Kind::hpleftPercentLessThen:
            return own.AddListener<attrChanged>({this, &Self::OnEventHPPercentLessThen});
        case Kind::hpleftPercentMoreThen:
            return own.AddListener<attrChanged>({this, &Self::OnEventHPPercentMoreThen});
        case Kind::FEPercentMoreThan:
            return own.AddListener<attrChanged>({this, &Self::OnEventFEPercentMoreThen});
        case Kind::hittedCount: return own.AddListener<hitted>({this, &Self::OnEventHitted});
        case Kind::damageCount: return own.AddListener<damaged>({this, &Self::OnEventDamagededTrigger});
        case Kind::useSkill: return own.AddListener<useSkill>({this, &Self::OnEventUseSkill});
        case Kind::useSkillCount: return own.AddListener<useSkill>({this, &Self::OnEventUseSkillCount});
        case Kind::killEnemyCount: return own.AddListener<targetDead>({this, &Self::OnEventKilledTarget});
        case Kind::enemyHpLeftPercentLessThan:
            return own.AddListener<damagedHp>({this, &Self::OnEnemyEventHPPercentLessThen});
        case Kind::enemyHpLeftPercentMoreThen:
            return own.AddListener<damagedHp>({this, &Self::OnEnemyEventHPPercentMoreThen});
        case Kind::selfDead: return own.AddListener<preDead>({this, &Self::OnSelfDead});
        case Kind::criticalAttack:
            return Messenger::AddListener(Global::criticalAttack, this, &Self::OnAttackEvent);
        case Kind::dodgeAttack: return Messenger::AddListener(Global::dodgeAttack, this, &Self::OnAttackEvent);
        case Kind::breakAttack: return Messenger::AddListener(Global::breakAttack, this, &Self::OnAttackEvent);
        case Kind::timer: return caster_.timers.addTimer({this, &Self::DoCounterAndEffect}, trigValue_, true);
        // There is no event to wait for here: the firing is asked for during Start itself, so the
        // caster's skill component must be ready by then.
        case Kind::enterLevel:
            if (GameManager::LevelSys().IsInstanceLevel()) DoCounterAndEffect();
            return;
        case Kind::fiveElementKe:
        case Kind::fiveElementBeiKe: return;
    }
    // clang-format on
}

// Does not ask which kind Start subscribed, so the removals must accept a listener or timer that
// was never added. A new kind that listens elsewhere needs its removal here too.
void SkillInnerTrigger::RemoveTrigger() {
    caster_.GetEventComponent()->RemoveAllOf(*this);
    caster_.timers.removeTimer({this, &Self::DoCounterAndEffect});
    Messenger::RemoveListener(Global::criticalAttack, this, &Self::OnAttackEvent);
    Messenger::RemoveListener(Global::dodgeAttack, this, &Self::OnAttackEvent);
    Messenger::RemoveListener(Global::breakAttack, this, &Self::OnAttackEvent);
}

// The count of damage taken carries over.
void SkillInnerTrigger::Reset() {
    curAccCount_ = hittedCount_ = usedCount_ = 0;
    referenceHp_ = caster_.GetAttrComponent()->GetAttrMax("hp");
    referenceSp_ = caster_.GetAttrComponent()->GetAttrMax("sp");
}

// Entering restarts only the sp reference and keeps the hp loss gathered so far; leaving restarts
// only the hp reference.
void SkillInnerTrigger::SetReferenceOnTransform(bool entered, Spirit*) {
    if (entered) {
        referenceSp_ = caster_.GetAttrComponent()->GetAttrMax("sp");
    } else {
        SetHeroInfoRelive();
    }
}

void SkillInnerTrigger::SetHeroInfoRelive() {
    referenceHp_ = caster_.GetAttrComponent()->GetAttrMax("hp");
}

void SkillInnerTrigger::DoCounterAndEffect() {
    // Drawn before any refusal, so that the shared sequence does not depend on cooldowns.
    const int roll = PvPRandomList::GetInst(kTriggerStream).Range(0, kPercent);
    ComponentSkill& skills = *caster_.GetSkillComponent();
    // A refusal here or on the next line leaves curAccCount_ alone, so only firings that go
    // through use up the limit.
    if (skills.IsInCD(info_.get())) return;
    // A roll equal to the probability still passes: with 30, a roll of 30 fires and 31 does not.
    // With 100 no roll can fail.
    if (curAccCount_ >= trigAccCount_ || trigProbability_ < static_cast<float>(roll)) return;
    ++curAccCount_;
    skills.SetSelectedSkillName(info_->name());
    // Reached only by a firing that went through. OnEventUseSkillCount relies on this, as it does
    // not clear its own counter.
    usedCount_ = damagedCount_ = hittedCount_ = 0;
}

void SkillInnerTrigger::OnEventEnterSpirit(bool entered, Spirit*) {
    if (entered) DoCounterAndEffect();
}

void SkillInnerTrigger::OnEventLeaveSpirit(bool entered, Spirit*) {
    if (!entered) DoCounterAndEffect();
}

// Measures loss since the last counted point, not per hit. With a maximum of 1000 and a value of
// 20, falling from 1000 to 850 is 15 percent and does nothing; falling on to 790 makes 21, fires,
// and moves the reference to 790. Healing returns early and leaves the reference where it was. A
// single hit fires at most once, however large it is.
void SkillInnerTrigger::OnEventAttrChanged(const std::string& key, float now, float, Change change, float) {
    if (!IsDamage(change) || (key != "hp" && key != "sp")) return;
    float& reference = key == "hp" ? referenceHp_ : referenceSp_;
    if (PercentOfMax(key, reference - now) >= trigValue_) {
        // Moved before the firing is tried, so a refused firing uses up the loss as well.
        reference = now;
        DoCounterAndEffect();
    }
}

void SkillInnerTrigger::OnEventHPPercentLessThen(const std::string& key, float now, float, Change change,
                                                 float) {
    // Tests the level, not the crossing: each further hit at or below the value asks again, and
    // only the cooldown, the limit and the roll hold it back.
    if (IsDamage(change) && key == "hp" && PercentOfMax(key, now) <= trigValue_) DoCounterAndEffect();
}

void SkillInnerTrigger::OnEventHPPercentMoreThen(const std::string& key, float now, float before,
                                                 Change change, float) {
    // Unlike the "less" case this needs a crossing, so further healing above the value stays
    // silent until hp has dropped to it again.
    if (change == Change::damage_Heal && key == "hp" && RoseAboveValue(key, now, before))
        DoCounterAndEffect();
}

void SkillInnerTrigger::OnEventFEPercentMoreThen(const std::string& key, float now, float before, Change,
                                                 float) {
    // The kind of change is not looked at; any rise across the value counts.
    if (key == "FE" && RoseAboveValue(key, now, before)) DoCounterAndEffect();
}

void SkillInnerTrigger::OnEventHitted() {
    // With a value of 3 the third hit fires. The counter is cleared before the attempt, so after a
    // refusal three new hits are needed. A value of 0 fires on every hit.
    if (++hittedCount_ < ValueAsCount()) return;
    hittedCount_ = 0;
    DoCounterAndEffect();
}

// Damage over time and reflected damage do not count.
void SkillInnerTrigger::OnEventDamagededTrigger(AvatarBase*, int damageSource) {
    // Depends on the order of the enum: a source placed after immed is left out of the count.
    if (damageSource > static_cast<int>(SkillEffectInfo::eEffectDamageSource::immed)) return;
    if (++damagedCount_ < ValueAsCount()) return;
    damagedCount_ = 0;
    DoCounterAndEffect();
}

void SkillInnerTrigger::OnEventUseSkill(const std::string& skillName) {
    // The row's value is a list split at '|', and a whole name has to match.
    if (std::ranges::find(trigValues_, skillName) != trigValues_.end()) DoCounterAndEffect();
}

// Counts normal attacks. A refused firing is tried again at the next one.
void SkillInnerTrigger::OnEventUseSkillCount(const std::string& skillName) {
    const auto used = SkillInfo::byName()[skillName];
    if (used && used->flag() == 0 && ++usedCount_ >= ValueAsCount()) DoCounterAndEffect();
}

void SkillInnerTrigger::OnEventKilledTarget(AvatarBase*) {
    DoCounterAndEffect();
}

void SkillInnerTrigger::OnEnemyEventHPPercentLessThen(AvatarBase*, float hp, float hpMax) {
    if (hp / hpMax * kPercent <= trigValue_) DoCounterAndEffect();
}

void SkillInnerTrigger::OnEnemyEventHPPercentMoreThen(AvatarBase*, float hp, float hpMax) {
    // Strictly above, so an enemy left at exactly the value belongs to the "less" case. Both cases
    // test the level after the damage, not a crossing.
    if (hp / hpMax * kPercent > trigValue_) DoCounterAndEffect();
}

// The value 1 asks for the event's first unit: the attacker of a critical or dodged hit, or the unit whose
// skill was broken. Any other value asks for the second.
void SkillInnerTrigger::OnAttackEvent(AvatarBase* first, AvatarBase* second) {
    // The messenger reports attacks of all units, so the comparison with the caster is what picks
    // out its own.
    if ((ValueAsCount() == 1 ? first : second) == &caster_) DoCounterAndEffect();
}

// The unit will not live to take the skill from its queue.
void SkillInnerTrigger::OnSelfDead() {
    DoCounterAndEffect();
    ComponentSkill& skills = *caster_.GetSkillComponent();
    // DoCounterAndEffect returns no result, so the selected name is checked to see whether this
    // skill is up for use.
    if (skills.GetSelectedSkillName() == info_->name()) skills.UseSkill(info_->name());
}

void SkillInnerTrigger::OnWaveFEChange(eFiveElement selfFE, eFiveElement enemyFE) {
    const auto overcomes = [](eFiveElement a, eFiveElement b) {
        return ComponentAttribute::GetRelation(a, b) == eSpiritRelation::ke;
    };
    // Both kinds ask for the same relation with the sides swapped. An empty triggerType_ equals
    // neither kind and never fires.
    if ((triggerType_ == Kind::fiveElementKe && overcomes(selfFE, enemyFE)) ||
        (triggerType_ == Kind::fiveElementBeiKe && overcomes(enemyFE, selfFE))) {
        DoCounterAndEffect();
    }
}

// Uses the maximum of the moment, so the same amount gives another percentage once the maximum
// changes.
float SkillInnerTrigger::PercentOfMax(const std::string& key, float amount) const {
    return amount / caster_.GetAttrComponent()->GetAttrMax(key) * kPercent;
}

bool SkillInnerTrigger::RoseAboveValue(const std::string& key, float now, float before) const {
    // With a maximum of 200 and a value of 50, a rise from 90 to 110 goes from 45 to 55 percent
    // and counts, and so does 100 to 101; 110 to 120 does not.
    return PercentOfMax(key, before) <= trigValue_ && trigValue_ < PercentOfMax(key, now);
}

int SkillInnerTrigger::ValueAsCount() const {
    // Drops the fraction, so 2.9 counts as 2.
    return base::TruncateToInt(trigValue_);
}

}  // namespace Tavrin
