// ComponentAttribute: the five elements, and the gauge "FE" that strengthens overcoming hits.
#include <algorithm>

#include "base/Numbers.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/components/ComponentAttribute.h"
#include "battle/units/components/ComponentSpirit.h"
#include "battle/units/effects/EffectCasterData.h"
#include "core/DebugManager.h"
#include "core/Messenger.h"
#include "data/gamedata/GameDataManager.h"
#include "data/records/battle/CombatCoefInfo.h"
#include "data/records/meta/SettingInfo.h"

namespace Tavrin {
namespace {

// Each overcomes the next, and the last the first.
constexpr std::array kOvercomingCycle = {eFiveElement::metal, eFiveElement::wood, eFiveElement::earth,
                                         eFiveElement::water, eFiveElement::fire};
// A gauge this full doubles an overcoming hit.
constexpr float kDoublingGauge = 10000;

// The remainder closes the cycle: from fire, at index 4, one step leads to 5 % 5 = 0, which is
// metal. An element outside the cycle, such as `none`, gives `none`.
eFiveElement StepAlongCycle(eFiveElement element, size_t steps) {
    const auto found = std::ranges::find(kOvercomingCycle, element);
    if (found == kOvercomingCycle.end()) return eFiveElement::none;
    return kOvercomingCycle[(found - kOvercomingCycle.begin() + steps) % kOvercomingCycle.size()];
}

// Says nothing about an unknown name, so IsValidFiveElement can probe with it;
// FiveElementString2Enum adds the error message.
eFiveElement FindElement(std::string_view name) {
    for (const eFiveElement element : kOvercomingCycle) {
        if (base::EnumName(element) == name) return element;
    }
    return eFiveElement::none;
}

// The setting of that group for this kind of target.
float GaugeSetting(std::string_view group, const AvatarBase& target) {
    // Monsters are looked up by their subtype. A unit that is neither hero nor monster has no
    // setting and counts as 0.
    if (target.IsHero()) return SettingInfo::GetGroupValue(group, "hero");
    return target.IsMonster() ? SettingInfo::GetGroupValue(group, target.SubType()) : 0;
}

float GaugeForDamage(const AvatarBase& target, float damage) {
    // The share is capped so that a blow larger than the whole life bar earns no more than one
    // that empties it. With a setting of 300, 50 damage out of 200 life gives 75. The floor makes
    // a target whose setting is 0 still yield 1.
    const float share = std::min(1.0f, damage / target.GetAttrComponent()->GetAttrMax("hp"));
    return std::max(1.0f, GaugeSetting("FEValue", target) * share);
}

void RaiseGauge(AvatarBase& unit, float gain) {
    // The gauge rises in whole steps of at least 1. Halves go to the even neighbour, so 2.5 adds 2
    // and 3.5 adds 4.
    const auto whole = static_cast<float>(base::RoundHalfToEven(std::max(1.0f, gain)));
    unit.GetAttrComponent()->ModifyAttr("FE", whole, eAttributeChangeType::damage_Normal);
}

}  // namespace

eSpiritRelation ComponentAttribute::GetRelation(eFiveElement self, eFiveElement other) {
    // The test for `none` is needed because GetKeFiveElement(none) is itself `none`, and two units
    // without an element would otherwise overcome each other.
    const bool overcomes = other != eFiveElement::none && GetKeFiveElement(self) == other;
    return overcomes ? eSpiritRelation::ke : eSpiritRelation::none;
}

eSpiritRelation ComponentAttribute::GetRelation(std::string_view self, std::string_view other) {
    return GetRelation(FiveElementString2Enum(self), FiveElementString2Enum(other));
}

eFiveElement ComponentAttribute::GetKeFiveElement(eFiveElement element) {
    return StepAlongCycle(element, 1);
}

eFiveElement ComponentAttribute::GetResistFiveElement(eFiveElement element) {
    // One step back in the cycle, written as four steps forward because the step count is
    // unsigned: from wood, at index 1, (1 + 4) % 5 = 0 is metal, which overcomes it.
    return StepAlongCycle(element, kOvercomingCycle.size() - 1);
}

eFiveElement ComponentAttribute::FiveElementString2Enum(std::string_view name) {
    const eFiveElement element = FindElement(name);
    // An empty name and "none" are ordinary ways to say that there is no element, so just other
    // unknown names are logged.
    if (element == eFiveElement::none && !name.empty() && name != "none") {
        DebugManager::LogError("unknown five element: " + std::string(name));
    }
    return element;
}

bool ComponentAttribute::IsValidFiveElement(std::string_view name) {
    return FindElement(name) != eFiveElement::none;
}

std::string ComponentAttribute::SpiritRelationTypeToString(eSpiritRelation relation) {
    return relation == eSpiritRelation::ke ? "ke" : "none";
}

void ComponentAttribute::ResetFiveElement(eFiveElement element, bool sendEvent) {
    // An unchanged element sends no events, so setting the same one again does not set off the
    // followers.
    if (element == element_) return;
    // Stored before the broadcasts, so a listener that asks this unit for its element gets the new
    // one.
    element_ = element;
    AvatarBase* unit = GetAvatar();
    // The hero event goes out even when `sendEvent` is false, which silences just the general one.
    if (unit->IsHero()) Messenger::Broadcast(Messenger::eEvent::heroFiveElementChanged, unit, element);
    if (sendEvent) Messenger::Broadcast(Messenger::eEvent::fiveElementChanged, unit, element);
}

eFiveElement ComponentAttribute::UpdateFiveElement() {
    const AvatarBase& unit = *GetAvatar();
    // Stays `none` for a unit that is neither hero nor monster, so calling this on such a unit
    // clears an element it had taken over from its master.
    eFiveElement element = eFiveElement::none;
    if (unit.IsHero()) element = unit.GetSpiritComponent()->GetCurrentSpiritFiveElement();
    if (unit.IsMonster()) element = unit.InstData().fiveElement;
    ResetFiveElement(element, true);
    return element;
}

void ComponentAttribute::ListenTargetFiveElementChange() {
    // The flag keeps a second call from registering the same listener twice.
    if (followsMaster_) return;
    followsMaster_ = true;
    Messenger::AddListener(Messenger::eEvent::fiveElementChanged, this,
                           &ComponentAttribute::FiveElementChangeEventReceiver);
}

void ComponentAttribute::FiveElementChangeEventReceiver(AvatarBase* unit, eFiveElement element) {
    // Without the null test, an event without a unit would match a follower that has no master.
    // The change is passed on with its event, so a unit that follows this one takes it over as
    // well.
    if (unit && unit == GetAvatar()->masterAvatar.get()) ResetFiveElement(element, true);
}

float ComponentAttribute::GetFECoeff(const EffectCasterData& casterData, const AvatarBase* target) {
    const float coefficient = 1 + FECoefInfo::GetFECoef();
    const AvatarBase* caster = casterData.caster();
    if (!caster || !target) return coefficient;
    const eFiveElement defending = target->GetAttrComponent()->FiveElement();
    if (GetRelation(casterData.CatserFiveElement, defending) != eSpiritRelation::ke) return coefficient;
    // The gauge counts just when the caster's element overcomes the target's: at 2500 it adds
    // 0.25. The element is the one stored in `casterData`, while the gauge is read from the caster
    // as it stands now.
    return coefficient + caster->GetAttrComponent()->GetAttr("FE") / kDoublingGauge;
}

void ComponentAttribute::SetFEValue(AvatarBase* caster, AvatarBase* target, float damage) {
    // Written as a negated comparison so that a NaN is turned away along with zero and negative
    // damage.
    if (!caster || !target || !(damage > 0)) return;
    if (caster->IsHero()) {
        float gain = GaugeForDamage(*target, damage);
        // Relies on the damage having been applied already, as the callers in the combat rules do;
        // otherwise the blow that kills would miss this bonus.
        if (target->IsDead()) gain += GaugeSetting("FEValue.dead", *target);
        const eSpiritRelation relation =
            GetRelation(caster->GetAttrComponent()->FiveElement(), target->GetAttrComponent()->FiveElement());
        if (relation == eSpiritRelation::ke) {
            // Multiplies the bonus for the kill as well: (75 + 100) * 1.5 = 262.5, which
            // RaiseGauge rounds to 262.
            gain *= GameDataManager::GetInstance().GetSettingValueByGroupKey("FEValue.coef", "keCoef");
        }
        RaiseGauge(*caster, gain);
    }
    // Independent of the branch above, so when one hero hits another both gauges rise. The
    // target's gain has its own coefficient and takes no account of the elements.
    if (target->IsHero()) {
        RaiseGauge(*target,
                   GaugeForDamage(*target, damage) * SettingInfo::GetGroupValue("FEValue.coef", "hpCoef"));
    }
}

}  // namespace Tavrin
