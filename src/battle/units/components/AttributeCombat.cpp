// ComponentAttribute: the rules of damage, healing and critical hits. Both peers of a match must get the same
// numbers, so keep the order of the float operations and of the rolls.
#include <algorithm>
#include <cmath>

#include "base/Numbers.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/components/ComponentAttribute.h"
#include "battle/units/components/ComponentEvent.h"
#include "battle/units/components/ComponentState.h"
#include "battle/units/effects/EffectCasterData.h"
#include "core/DebugManager.h"
#include "core/Messenger.h"
#include "core/util/Utility.h"
#include "data/records/battle/CombatCoefInfo.h"
#include "data/records/meta/SettingInfo.h"
#include "player/model/Spirit.h"

namespace Tavrin {
namespace {

using enum eAttributeChangeType;

constexpr float kMostReduction = 0.95f;
constexpr float kDefenceWeight = 0.005f;
// Used by Damage alone; the formula rules take the multiplier from the caster's "criD".
constexpr float kCriticalDamageFactor = 2;
constexpr float kCriticalHealFactor = 1.75f;
// The floor of Damage and FormulaDamage. DamageZ takes its amount as it comes.
constexpr float kLeastDamage = 1;

// What meets one type of damage.
struct Protection {
    AttrKey reduce;
    AttrKey suck;
    // By "defType": commoner, light, heavy, building.
    std::array<float, 4> ArmorCoefs;
};

// By damage type: normal, stab, magic, city.
constexpr Protection kProtections[] = {
    {"reduce1P", "suck1P", {1, 1, 1, 0.5f}},
    {"reduce2P", "suck2P", {1.25f, 1, 0.75f, 0.5f}},
    {"reduce3P", "suck3P", {0.75f, 1, 1.25f, 0.5f}},
    {"reduce4P", "suck4P", {0.5f, 0.5f, 0.5f, 1.5f}},
};

// The factors that a target puts on one type of damage, apart from its defence.
struct Mitigation {
    // A factor of 1 changes nothing. Damage multiplies the first two in before the critical factor
    // and the second reduction after it, which is why they are not merged into one number.
    float first = 1;
    float armour = 1;
    float second = 1;
};

Mitigation MitigationOf(const AvatarAttr& target, eDamageType type) {
    Mitigation factors;
    // Guards the index below, which relies on the four types being numbered from 1 in the order of
    // the table. Another type meets neutral factors.
    if (type < eDamageType::normal || type > eDamageType::city) return factors;
    const Protection& protection = kProtections[static_cast<int>(type) - 1];

    // The attribute is a float, so it is cut to a whole number before it serves as an index. A
    // stab against defType 3 gets 0.75, and a value outside 1 to 4 leaves the armour factor at 1.
    const int defType = base::TruncateToInt(target["defType"]);
    if (defType >= 1 && defType <= std::ssize(protection.ArmorCoefs))
        factors.armour = protection.ArmorCoefs[defType - 1];

    // The second reduction counts only beside the first, and only in whole numbers.
    const float reduce = target[protection.reduce];
    // Cutting off the fraction turns 0.8 into 0, which does not count, while 1 or more reaches the
    // cap and makes the second factor 0.05.
    const float suck = std::trunc(target[protection.suck]);
    if (reduce > 0) factors.first = 1 - std::min(reduce, kMostReduction);
    if (reduce > 0 && suck > 0) factors.second = 1 - std::min(suck, kMostReduction);
    return factors;
}

// Rises from 0 toward 1, and is one half at `halfway`.
float Saturation(float value, float halfway) {
    // The test avoids a division by zero when both are 0. A value of 300 with a halfway of 100
    // gives 0.75. A negative value can bring the result below 0, so the life steal rules clamp it.
    return value + halfway == 0 ? 0 : value / (value + halfway);
}

// Logs and returns true when there is no caster, so a caller can test and leave in one line. It
// has to leave, since what follows dereferences the caster.
bool LacksCaster(const AvatarBase* caster) {
    if (!caster) DebugManager::LogError("this damage or heal needs a caster.");
    return !caster;
}

}  // namespace

// The attributes and coefficient columns that one of the twin formula rules reads.
struct ComponentAttribute::FormulaKeys {
    AttrKey resist;  // Also a column.
    // Read from the row of the target's level, whereas the column named by `resist` comes from the
    // row of the caster's level.
    Field baseResistColumn;
    AttrKey pierce;
    AttrKey bonus;
    AttrKey attack;
    AttrKey defence;
    // Gives the share of the damage that returns to the caster as life.
    float (*lifeSteal)(const CombatCoefInfo&, const EffectCasterData&);
};

// Works without a caster: the roll reads `casterData`, and just the reports to the caster are
// skipped. The result is the damage dealt by the rule, which can exceed the life that was left.
float ComponentAttribute::Damage(bool /*normalSkill*/, float damageAbs, AvatarBase* caster,
                                 const EffectCasterData& casterData) {
    if (!GetAvatar()->GetStateComponent()->CanBeHurt()) return 0;

    const eDamageType type = casterData.damageType;
    const Mitigation mitigation = MitigationOf(*total_, type);
    // A "def" of 200 gives 1 - 1 / 2 = 0.5, and the cap is reached at 3800, where 1 / 20 is left.
    const float defReduce = std::min(kMostReduction, 1 - 1 / (GetAttr("def") * kDefenceWeight + 1));
    // Rolled whatever the source of the damage, so the number of rolls does not depend on it. A
    // critical hit from the source `self` is not doubled but is still shown and broadcast as
    // critical.
    const bool critical = CriCheckTvrn(casterData);
    float damage = damageAbs * mitigation.first * mitigation.armour * (1 - defReduce);
    if (critical && casterData.damageSourceType != SkillEffectInfo::eEffectDamageSource::self) {
        damage *= kCriticalDamageFactor;
    }
    // The floor comes last, so a hit that gets this far costs at least 1, however strong the
    // protection.
    damage = std::max(kLeastDamage, damage * mitigation.second);

    // Must be read before the life is changed, or ReportKill could not tell a killing blow from a
    // hit on a unit already dead.
    const bool wasDead = IsDead();
    ModifyAttr("hp", -damage, critical ? damage_Critical : damage_Normal, eAttrType::total, true, type);
    if (critical) Messenger::Broadcast(Messenger::eEvent::criticalAttack, caster, GetAvatar());
    if (caster) {
        ReportKill(*caster, wasDead);
        ReportHp(*caster);
    }
    return damage;
}

float ComponentAttribute::DamageF(float damageCoeff, float damageAbs, AvatarBase* caster,
                                  const EffectCasterData& casterData) {
    // The keys are matched to the fields of FormulaKeys by position, so a change of order there
    // must be repeated here and in DamageW.
    static constexpr FormulaKeys kKeys{"rstF", "rhF", "seepF", "atkFD", "atkF", "defF", &SuckBloodF};
    return FormulaDamage(kKeys, damageCoeff, damageAbs, caster, casterData);
}

float ComponentAttribute::DamageW(float damageCoeff, float damageAbs, AvatarBase* caster,
                                  const EffectCasterData& casterData) {
    static constexpr FormulaKeys kKeys{"rstW", "rhW", "seepW", "atkWD", "atkW", "defW", &SuckBloodW};
    return FormulaDamage(kKeys, damageCoeff, damageAbs, caster, casterData);
}

// The rule shared by DamageF and DamageW, run on the target's component. `casterData` supplies the
// caster's figures, while the caster itself receives the life, the gauge and the events.
float ComponentAttribute::FormulaDamage(const FormulaKeys& keys, float coeff, float abs, AvatarBase* caster,
                                        const EffectCasterData& casterData) {
    if (LacksCaster(caster)) return 0;
    const auto targetRow = CombatCoefInfo::byLevel()[GetLevel()];
    const auto casterRow = CombatCoefInfo::byLevel()[base::TruncateToInt(casterData.GetAttr("level"))];
    // A level without a row ends the hit before a roll is made or any life is lost.
    if (!targetRow || !casterRow) return 0;

    AvatarBase* target = GetAvatar();
    const bool critical = CriCheck(casterData, targetRow->cri());
    const float element = GetFECoeff(casterData, target);
    // The target's resistance is weighed against a column for the caster's level, so the same
    // attribute yields a different share against casters of different levels.
    const float ownResist = Saturation(GetAttr(keys.resist), casterRow->getFloatVal(keys.resist.Name()));
    // A base of 0.1, an own resistance of 0.5 and a pierce of 0.2 leave 0.4. Pierce can cancel
    // resistance but not turn it into extra damage.
    const float resist = std::max(
        0.0f, targetRow->getFloatVal(keys.baseResistColumn) + ownResist - casterData.GetAttr(keys.pierce));
    // With a bonus of 0.2, a resistance of 0.4, attack 500, defence 300, a coefficient of 1.5 and
    // 50 absolute, this is 1.2 * 0.6 * (200 * 1.5 + 50) = 252. A defence above the attack can make
    // it negative, which the floor below catches.
    const float plain = (1 + casterData.GetAttr(keys.bonus)) * (1 - resist) *
                        ((casterData.GetAttr(keys.attack) - GetAttr(keys.defence)) * coeff + abs);
    const float multiplier = critical ? casterData.GetAttr("criD") : 1;

    // The player sees the element's share as a number of its own, except on the player's own hero.
    const bool shownApart = element > 1 && !target->IsLocalHero();
    // With an element of 1.25, a plain damage of 100 and a multiplier of 2, the share is 50 and
    // the main number 200. On the local hero the two are one number, 250.
    const float elementBonus = (element - 1) * plain * multiplier;
    if (shownApart && elementBonus > 0) ModifyAttr("hp", -elementBonus, damage_Ke);
    // When the element is shown apart, its share is not part of `damage`, so the gauge, the life
    // steal, the hero's tally and the result go without it.
    const float damage =
        std::max(kLeastDamage, shownApart ? multiplier * plain : multiplier * element * plain);

    const bool wasDead = IsDead();
    ModifyAttr("hp", -damage, critical ? damage_Critical : damage_Normal);
    // Comes after the life is changed, because SetFEValue adds a bonus when the target is dead.
    SetFEValue(caster, target, damage);
    if (critical) Messenger::Broadcast(Messenger::eEvent::criticalAttack, caster, target);

    ComponentAttribute& casterAttrs = *caster->GetAttrComponent();
    const float stolen = damage * keys.lifeSteal(*targetRow, casterData);
    // A share above 0 heals at least 1, and a share of 0 shows no healing number.
    if (stolen > 0) casterAttrs.ModifyAttr("hp", std::max(1.0f, stolen * healCoef), damage_Heal);
    if (caster->IsHero()) casterAttrs.AddDamage(damage);
    ReportKill(*caster, wasDead);
    ReportHp(*caster);
    return damage;
}

float ComponentAttribute::DamageZ(float damageAbs, AvatarBase* caster) {
    // Zero damage is tested first, so it returns quietly even without a caster. Protection,
    // elements and critical hits play no part in this rule.
    if (damageAbs == 0 || LacksCaster(caster)) return 0;
    const bool wasDead = IsDead();
    ModifyAttr("hp", -damageAbs, damage_Normal);
    ReportKill(*caster, wasDead);
    SetFEValue(caster, GetAvatar(), damageAbs);
    ReportHp(*caster);
    return damageAbs;
}

void ComponentAttribute::ReportKill(AvatarBase& caster, bool wasDead) const {
    // Announces just the step from alive to dead, so further hits on a dead unit do not count as
    // kills.
    if (!wasDead && IsDead()) caster.GetEventComponent()->Broadcast<eLocalEvent::targetDead>(GetAvatar());
}

void ComponentAttribute::ReportHp(AvatarBase& caster) const {
    caster.GetEventComponent()->Broadcast<eLocalEvent::damagedHp>(GetAvatar(), GetAttr("hp"),
                                                                  GetAttrMax("hp"));
}

bool ComponentAttribute::CriCheck(const EffectCasterData& casterData, float criCoef) const {
    const float baseRate = casterData.GetAttr("criB");
    // The part of the chance that the base rate leaves open is filled in proportion: a base of
    // 0.05, "cri" 300 against "criR" 100 and a coefficient of 1000 give 0.05 + 0.95 * 0.2 = 0.24.
    // The maximum below catches a "criR" large enough to make the rate negative.
    const float rate = baseRate + (1 - baseRate) * ((casterData.GetAttr("cri") - GetAttr("criR")) / criCoef);
    return Utility::RollFloat(std::max(0.0f, rate));
}

bool ComponentAttribute::CriCheckTvrn(const EffectCasterData& casterData) const {
    // A plain difference: 0.3 against 0.1 gives 0.2. Here "criB" is the target's and lowers the
    // chance, while CriCheck reads the caster's "criB" as its base.
    return Utility::RollFloat(std::max(0.0f, casterData.GetAttr("cri") - GetAttr("criB")));
}

float ComponentAttribute::SuckBloodF(const CombatCoefInfo& targetRow, const EffectCasterData& casterData) {
    return std::max(0.0f, Saturation(casterData.GetAttr("sbF"), targetRow.sbF()));
}

float ComponentAttribute::SuckBloodW(const CombatCoefInfo& targetRow, const EffectCasterData& casterData) {
    return std::max(0.0f, Saturation(casterData.GetAttr("sbW"), targetRow.sbW()));
}

float ComponentAttribute::Heal(float healBase, AvatarBase* /*caster*/, const EffectCasterData& casterData) {
    if (!GetAvatar()->GetStateComponent()->CanBeHeal()) return 0;
    // The proportional cut comes before the flat one: a heal of 100 with "rhealP" 0.2 and "rheal"
    // 10 gives 70, or 122.5 when critical.
    float amount = (1 - GetAttr("rhealP")) * healBase - GetAttr("rheal");
    const bool critical = Utility::RollFloat(casterData.GetAttr("cri"));
    if (critical) amount *= kCriticalHealFactor;
    ModifyAttr("hp", amount, critical ? damage_HealCri : damage_Heal);
    return amount;
}

void ComponentAttribute::Heal(float tmphealCoef) {
    const auto setting = SettingInfo::byName()["healCoef"];
    if (!setting) {
        DebugManager::LogError("cannot find setting, name:healCoef");
        return;
    }
    // The three shares add up before they are applied to the maximum: 0.1 + 0.05 + 0.05 of 1000
    // heals 200. "healCoef" is read from the equipment layer alone.
    const float share = setting->value() + GetAttr("healCoef", eAttrType::equip) + tmphealCoef;
    ModifyAttr("hp", share * GetAttrMax("hp"), damage_Normal);
}

void ComponentAttribute::Heal(float addhealCoef, AvatarBase* caster) {
    if (LacksCaster(caster)) return;
    ModifyAttr("hp", caster->GetAttrComponent()->GetAttr("atkW") * addhealCoef, damage_Normal);
}

void ComponentAttribute::SkillDef(float defCoef, AvatarBase* caster) {
    if (LacksCaster(caster)) return;
    ModifyAttr("skillDef", caster->GetAttrComponent()->GetAttr("skillDef") + defCoef, damage_Normal);
}

void ComponentAttribute::OnTransform(bool entering, Spirit* spirit) {
    // Leaving the form, or entering without a spirit, sets the id to 0, which stops AddDamage from
    // counting.
    curSpId_ = entering && spirit ? spirit->SpId : 0;
    // try_emplace leaves an existing entry alone, so a second turn in the same spirit goes on from
    // its earlier total.
    if (curSpId_ != 0) damages_.try_emplace(curSpId_, 0.0f);
}

void ComponentAttribute::AddDamage(float damage) {
    if (curSpId_ != 0) damages_[curSpId_] += damage;
}

float ComponentAttribute::TotalDamage() const {
    float total = 0;
    for (const auto& [spiritId, damage] : damages_) total += damage;
    return total;
}

}  // namespace Tavrin
