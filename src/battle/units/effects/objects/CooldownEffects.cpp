/*
 * Changes the cooldowns of the owner's skills, either the time left or the base. A cell is parsed
 * once into a CooldownChange, which at each start picks the affected skills from the entries
 * present and supplies the shift. Both effects write straight into the dictionaries of the unit's
 * skill component. Changes to the time left are final, while shifts of a base are recorded for the
 * end to undo.
 */
#include "battle/units/effects/objects/CooldownEffects.h"

#include "base/Numbers.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/skills/ComponentSkill.h"
#include "core/GameBehaviour.h"
#include "core/util/Utility.h"
#include "data/records/skill/SkillEffectInfo.h"

namespace Tavrin {

using Operation = CooldownChange::Operation;

CooldownChange::CooldownChange(const std::string& cell) {
    std::vector<std::string> words;
    Utility::String2Infos_6(cell, words);
    wellFormed = words.size() == 3;
    if (!wellFormed) return;
    who = words[0];
    if (words[1] == "set") operation = Operation::Set;
    if (words[1] == "plus") operation = Operation::Plus;
    if (words[1] == "minus") operation = Operation::Minus;
    // A number that cannot be read counts as 0. An operation word other than the three above stays
    // None, whose shift is 0.
    seconds = base::ParseFloat(words[2]).value_or(0);
}

// Filters its own copy of the names, so a caller can write to the dictionary while it walks the
// result.
std::vector<std::string> CooldownChange::Select(std::vector<std::string> entries,
                                                const ComponentSkill& skills) const {
    if (who == "all") return entries;
    const std::string wanted = who == "using" ? skills.GetUsingSkillName() : who;
    std::erase_if(entries, [&](const std::string& name) { return name != wanted; });
    return entries;
}

float CooldownChange::Shift() const {
    return operation == Operation::Plus ? seconds : operation == Operation::Minus ? -seconds : 0;
}

SkillEffectChangeLeftCD::SkillEffectChangeLeftCD(SkillEffectBase& parent)
    : SkillEffectObject(parent), change_(Row().getStrVal("leftCDExpress")) {}

// The time left is not stored; it follows from the time of the last use, so that is what moves.
void SkillEffectChangeLeftCD::EffectStart() {
    if (!change_.wellFormed) return;
    ComponentSkill& skills = *Target()->GetSkillComponent();
    SkillCooldowns& cooldowns = skills.Cooldowns();
    const float now = GameBehaviour::pvpTime();
    if (change_.NamesOneSkill()) {
        // A skill that was never used counts as having just become ready.
        cooldowns.SkillUseTimeDict.emplace(change_.who, now - skills.GetSetSkillCD(change_.who));
    }
    for (const std::string& name : change_.Select(cooldowns.SkillUseTimeDict.Keys(), skills)) {
        float& lastUse = cooldowns.SkillUseTimeDict[name];
        if (change_.operation != Operation::Set) {
            lastUse += change_.Shift();
        } else if (const auto* base = cooldowns.BaseSkillCDTimeDict.Find(name)) {
            // With a base of 10 at time 100, "set" 4 gives 94, so the skill is ready at 104.
            // Without a base entry the last use stays as it is.
            lastUse = now - base->seconds + change_.seconds;
        }
    }
}

SkillEffectChangeBaseCD::SkillEffectChangeBaseCD(SkillEffectBase& parent)
    : SkillEffectObject(parent), change_(Row().getStrVal("baseCDExpress")) {}

void SkillEffectChangeBaseCD::EffectStart() {
    // Lets only "using" and "all" through. A malformed cell has an empty who, which counts as a
    // skill's name, so it stops here too.
    if (change_.NamesOneSkill()) return;
    ComponentSkill& skills = *Target()->GetSkillComponent();
    auto& bases = skills.Cooldowns().BaseSkillCDTimeDict;
    for (const std::string& name : change_.Select(bases.Keys(), skills)) {
        SkillCooldowns::Base& base = bases[name];
        if (change_.operation == Operation::Set) {
            base.seconds = change_.seconds;
        } else {
            base.seconds += change_.Shift();
            // A repeat adds a further record for the same skill, and the serial tells the end
            // which state of the entry was shifted.
            shifted_.push_back({name, base.serial});
        }
    }
}

// An entry that has been worked out anew since the start no longer holds the shift.
void SkillEffectChangeBaseCD::EffectEnd(bool) {
    auto& bases = Target()->GetSkillComponent()->Cooldowns().BaseSkillCDTimeDict;
    // Two starts of "minus" 2 take a base of 10 down to 6, and their two records bring it back to
    // 10.
    for (const Shifted& shifted : shifted_) {
        SkillCooldowns::Base* base = bases.Find(shifted.skillName);
        if (base && base->serial == shifted.serial) base->seconds -= change_.Shift();
    }
}

}  // namespace Tavrin
