/*
 * Adds evaluated amounts to a unit's combat buff attributes and takes them back when the effect
 * ends. The constructor parses the cell into buffs, each start evaluates and applies them, and
 * each buff keeps a running sum for the end to subtract. A row without "buffAttr" reads
 * "attribute" instead, and its changes are permanent.
 */
#include "battle/units/effects/objects/SkillEffectAttrBuff.h"

#include <algorithm>

#include "base/Text.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/components/ComponentAttribute.h"
#include "battle/units/components/ComponentEvent.h"
#include "battle/units/effects/SkillEffectBase.h"
#include "battle/units/skills/ComponentSkill.h"
#include "core/DebugManager.h"
#include "core/util/Utility.h"

namespace Tavrin {
namespace {

// The "a_" or "p_" before the amount.
constexpr size_t kFormLength = 2;

}  // namespace

SkillEffectAttrBuff::SkillEffectAttrBuff(SkillEffectBase& parent)
    : SkillEffectObject(parent), forever_(Row().getStrVal("buffAttr").empty()) {
    SetData(forever_ ? Row().getStrVal("attribute") : Row().getStrVal("buffAttr"));
}

void SkillEffectAttrBuff::SetData(const std::string& cell) {
    Utility::Map<std::string> entries;
    Utility::Express2Info2(cell, entries);
    for (const auto& [key, value] : entries) {
        // "p_10" is a percentage with the expression "10", and "a_5" an absolute amount. A value
        // without "_" is logged, while one with another first letter is dropped silently.
        if (!base::Contains(value, "_")) {
            DebugManager::LogWarning("SkillEffectAttrBuff value incorrect.");
        } else if (value[0] == 'a' || value[0] == 'p') {
            buffs_.push_back({key, value[0] == 'p', EffectExpression(value.substr(kFormLength))});
        }
    }
}

void SkillEffectAttrBuff::Initialize() {
    for (Buff& buff : buffs_) buff.added = 0;
}

void SkillEffectAttrBuff::EffectStart() {
    if (buffs_.empty()) return;
    AvatarBase& target = *Target();
    const SkillExrDataPtr& extra = Parent().exrData();
    // A coefficient of 0.2 at awake level 3 scales each amount by 0.6; without extra data amounts
    // stay as they are.
    const float factor = extra ? extra->exrCoef2 * static_cast<float>(extra->awakeSkillLevel) : 1;
    // The totals are rebuilt only afterwards, so no amount sees another of the same buff.
    for (Buff& buff : buffs_) {
        const float amount = Parent().Evaluate(buff.amount, Caster(), &target) * factor;
        // Summed over repeated starts, so two of 10 are undone as 20. Evaluating again at the end
        // could give a different amount.
        buff.added += amount;
        AddToLayer(buff, amount);
    }
    target.GetSkillComponent()->UpdateBuffAttr();
    // Follows the rebuild of the totals, so the caster's listeners receive the new life values.
    if (Changes("hp") && Caster()) {
        const ComponentAttribute& attributes = *target.GetAttrComponent();
        Caster()->GetEventComponent()->Broadcast<eLocalEvent::damagedHp>(&target, attributes.GetAttr("hp"),
                                                                         attributes.GetAttrMax("hp"));
    }
    if (Changes("atkSpeed")) target.GetSkillComponent()->OnAtkSpeedChanged();
}

void SkillEffectAttrBuff::EffectEnd(bool) {
    if (forever_ || buffs_.empty()) return;
    for (const Buff& buff : buffs_) AddToLayer(buff, -buff.added);
    ComponentSkill& skills = *Target()->GetSkillComponent();
    skills.UpdateBuffAttr();
    if (Changes("atkSpeed")) skills.OnAtkSpeedChanged();
}

void SkillEffectAttrBuff::AddToLayer(const Buff& buff, float amount) const {
    const ComponentSkill& skills = *Target()->GetSkillComponent();
    (buff.percentage ? skills.CombatBuffPAttr() : skills.CombatBuffAAttr())->AddAttr(buff.key, amount);
}

bool SkillEffectAttrBuff::Changes(std::string_view key) const {
    return std::ranges::any_of(buffs_, [&](const Buff& buff) { return buff.key == key; });
}

}  // namespace Tavrin
