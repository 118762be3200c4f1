/*
 * Applies damage, heals, skill states and changes to the heal, defence and recovery coefficients.
 * The amounts of damage and heals are expressions kept from the making of the pooled object and
 * evaluated at each start, against the caster and target of that moment. Damage and heals are done
 * once they are dealt and have no end, while the other columns have an end that works on the same
 * value as their start.
 */
#include "battle/units/effects/objects/CombatEffects.h"

#include "battle/scene/view/AvatarBehaviour.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/CombatInstInfo.h"
#include "battle/units/components/ComponentAttribute.h"
#include "battle/units/components/ComponentEvent.h"
#include "battle/units/components/ComponentState.h"
#include "battle/units/effects/EffectRules.h"
#include "battle/units/effects/SkillEffectBase.h"
#include "core/GameManager.h"
#include "data/records/skill/SkillInfo.h"
#include "systems/combat/SystemStatistics.h"

namespace Tavrin {
namespace {

// Throws when the row's rules hold no state, so state_ can be a plain value that start and end use
// without a check.
SkillStateInfo::eState StateOf(const SkillEffectInfo& row) {
    const auto& state = EffectRules::Of(row).state;
    if (!state) throw std::invalid_argument("no skill state " + row.getStrVal("skillState"));
    return *state;
}

}  // namespace

SkillEffectDamage::SkillEffectDamage(SkillEffectBase& parent)
    : SkillEffectObject(parent), amount_(Row().damage()) {}

void SkillEffectDamage::EffectStart() {
    if (!Caster()) return;
    AvatarBase& target = *Target();
    // The flash comes before the damage is worked out, so a hit that deals nothing still lights
    // the target up.
    if (target.Behaviour()) target.Behaviour()->HitFlash(kHitFlashSeconds);

    const auto& skill = Parent().ownerSkilldata();
    // False without a skill row; otherwise it depends on the flag being 0.
    const bool normalSkill = skill && skill->flag() == 0;
    const float amount = Parent().Evaluate(amount_, Caster(), &target);
    const float dealt =
        target.GetAttrComponent()->Damage(normalSkill, amount, Caster(), Parent().casterData());
    // A result below 1, say 0.6, is left out of the statistics and sends no event, though Damage
    // has already run.
    if (dealt < 1) return;
    AddToStatistics(dealt);
    target.GetEventComponent()->Broadcast<eLocalEvent::damaged>(Caster(),
                                                                static_cast<int>(Row().damageSource()));
}

void SkillEffectDamage::AddToStatistics(float dealt) const {
    const auto& skill = Parent().ownerSkilldata();
    if (!skill || !Caster()->IsLocalHero()) return;
    SystemStatistics& statistics = GameManager::StatisticsSys();
    if (skill->type() == eSkillType::summoner) {
        statistics.AddBattleStatistics(StatisticsType::PlayerSkillDamage, {"", dealt});
    } else {
        // Skills of other types are booked under the spirit that used them, which keeps the totals
        // of the spirits apart.
        statistics.AddBattleStatistics(StatisticsType::SpiritDamage,
                                       {Parent().casterData().useSkillSpiritName, dealt});
    }
}

SkillEffectHeal::SkillEffectHeal(SkillEffectBase& parent)
    : SkillEffectObject(parent), amount_(Row().getStrVal("heal")) {}

void SkillEffectHeal::EffectStart() {
    if (!Caster()) return;
    const float amount = Parent().Evaluate(amount_, Caster(), Target());
    Target()->GetAttrComponent()->Heal(amount, Caster(), Parent().casterData());
}

SkillEffectChangeState::SkillEffectChangeState(SkillEffectBase& parent)
    : SkillEffectObject(parent), state_(StateOf(Row())) {}

void SkillEffectChangeState::EffectStart() {
    if (Target()->Owner()) Target()->GetStateComponent()->AddSkillState(state_, &Parent());
}

void SkillEffectChangeState::EffectEnd(bool) {
    if (Target()->Owner()) Target()->GetStateComponent()->RemoveSkillState(state_);
}

float SkillEffectBloodHeal::Amount() const {
    // The extra data of the cast scales the cell: 0.2 with an exrCoef2 of 1.5 gives 0.3. Without
    // extra data the cell counts as it is.
    return Row().getFloatVal("tmpHealCoef") * (Parent().exrData() ? Parent().exrData()->exrCoef2 : 1);
}

void SkillEffectBloodHeal::EffectStart() {
    Target()->GetAttrComponent()->healCoef += Amount();
}

void SkillEffectBloodHeal::EffectEnd(bool) {
    Target()->GetAttrComponent()->healCoef -= Amount();
}

// Start and end share this path with opposite signs: a cell of 5 is passed on as 5, then as -5.
void SkillEffectDef::Apply(float sign) const {
    const float coefficient = Row().getFloatVal("skillDefCoef");
    if (coefficient != 0 && Caster()) Target()->GetAttrComponent()->SkillDef(sign * coefficient, Caster());
}

void skillEffectFeiRecover::EffectStart() {
    // Sums what this use has put into the shared coefficient: three starts with 0.1 make 0.3,
    // which the end takes off in one go without touching the shares of others.
    added_ += Row().feiRecover();
    CombatInstInfo::SetFeiRecoverCoeff(CombatInstInfo::feiRecoverCoeff() + Row().feiRecover());
}

void skillEffectFeiRecover::EffectEnd(bool) {
    CombatInstInfo::SetFeiRecoverCoeff(CombatInstInfo::feiRecoverCoeff() - added_);
}

}  // namespace Tavrin
