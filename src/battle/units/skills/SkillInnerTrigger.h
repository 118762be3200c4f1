#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/EnumNames.h"
#include "base/Lifetime.h"
#include "battle/units/BattleEnums.h"

namespace Tavrin {

class AvatarBase;
class SkillInfo;
class Spirit;

// Watches for the occasion of one trigger skill of one unit, and then puts the skill into the unit's queue
// of selected skills.
class SkillInnerTrigger : public base::Tracked {
public:
    BASE_NESTED_ENUM(SkillTriggerType, enterSpirit, leaveSpirit, hpspLostPercent, hpleftPercentLessThen,
                     hpleftPercentMoreThen, hittedCount, damageCount, useSkill, killEnemyCount, enterLevel,
                     fiveElementKe, fiveElementBeiKe, enemyHpLeftPercentLessThan, enemyHpLeftPercentMoreThen,
                     criticalAttack, dodgeAttack, breakAttack, FEPercentMoreThan, timer, useSkillCount,
                     selfDead);

    // The unit owns the trigger, through its skill component.
    SkillInnerTrigger(AvatarBase& caster, std::shared_ptr<SkillInfo> info);

    void Start();
    // Allows the full number of firings again.
    void Reset();
    void RemoveTrigger();

    // Fires, unless the skill is cooling down, has fired too often or loses its roll.
    void DoCounterAndEffect();
    // The rule of the two element kinds. No event of a battle leads here, so they never fire by themselves.
    void OnWaveFEChange(eFiveElement selfFE, eFiveElement enemyFE);

private:
    using Change = eAttributeChangeType;

    void OnEventEnterSpirit(bool entered, Spirit* spirit);
    void OnEventLeaveSpirit(bool entered, Spirit* spirit);
    void OnEventAttrChanged(const std::string& key, float now, float before, Change change, float max);
    void OnEventHPPercentLessThen(const std::string& key, float now, float before, Change change, float max);
    void OnEventHPPercentMoreThen(const std::string& key, float now, float before, Change change, float max);
    void OnEventFEPercentMoreThen(const std::string& key, float now, float before, Change change, float max);
    void OnEventHitted();
    void OnEventDamagededTrigger(AvatarBase* attacker, int damageSource);
    void OnEventUseSkill(const std::string& skillName);
    void OnEventUseSkillCount(const std::string& skillName);
    void OnEventKilledTarget(AvatarBase* victim);
    void OnEnemyEventHPPercentLessThen(AvatarBase* enemy, float hp, float hpMax);
    void OnEnemyEventHPPercentMoreThen(AvatarBase* enemy, float hp, float hpMax);
    void OnAttackEvent(AvatarBase* first, AvatarBase* second);
    void OnSelfDead();

    void SetReferenceOnTransform(bool entered, Spirit* spirit);
    void SetHeroInfoRelive();

    float PercentOfMax(const std::string& key, float amount) const;
    bool RoseAboveValue(const std::string& key, float now, float before) const;
    int ValueAsCount() const;

    AvatarBase& caster_;
    std::shared_ptr<SkillInfo> info_;
    // Nothing when the row names no kind.
    std::optional<SkillTriggerType> triggerType_;
    std::vector<std::string> trigValues_;
    // 0 for a list, and for a text that is no number.
    float trigValue_ = 0;
    float trigProbability_ = 0;
    int trigAccCount_ = 0;

    int curAccCount_ = 0;
    // What hp and sp were when their loss was last counted.
    float referenceHp_ = 0;
    float referenceSp_ = 0;
    int hittedCount_ = 0;
    int damagedCount_ = 0;
    int usedCount_ = 0;
};

}  // namespace Tavrin
