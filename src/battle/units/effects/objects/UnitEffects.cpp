/*
 * Small effects that act on the owner, Target(), through its components. Their settings come from
 * the effect's row, read either in a constructor or when the effect starts or ends. Effects that
 * last undo their start in EffectEnd, which for the faction means remembering the earlier side;
 * the others do their work at the start and define no end.
 */
#include "battle/units/effects/objects/UnitEffects.h"

#include "base/Text.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/components/ComponentEvent.h"
#include "battle/units/components/ComponentFaction.h"
#include "battle/units/components/ComponentSpirit.h"
#include "battle/units/components/ComponentState.h"
#include "battle/units/effects/SkillEffectBase.h"
#include "battle/units/skills/ComponentSkill.h"
#include "core/DebugManager.h"

namespace Tavrin {

void SkillEffectReplaceAvatar::EffectStart() {
    ComponentSpirit* spirits = Target()->GetSpiritComponent();
    // EffectEnd repeats this test, so a unit without a spirit component or a behaviour is left
    // alone at both ends.
    if (spirits && Target()->Behaviour()) spirits->ReplaceSpirit(Row().getStrVal("replaceAvatar"));
}

void SkillEffectReplaceAvatar::EffectEnd(bool) {
    ComponentSpirit* spirits = Target()->GetSpiritComponent();
    if (spirits && Target()->Behaviour()) spirits->ResumeSpirit();
}

void SkillEffectRelive::EffectStart() {
    Target()->SetAutoRelive();
}

// Guards both ends of the effect, so the spirit component may be dereferenced wherever this is
// true.
bool SkillEffectSpirit::IsSwitchedOn() const {
    return Target()->GetSpiritComponent() && !SkillEffectBase::IsFalseStr(Row().getStrVal("transform"));
}

void SkillEffectSpirit::EffectStart() {
    if (!IsSwitchedOn()) return;
    ComponentSpirit& spirits = *Target()->GetSpiritComponent();
    // A copy: entering empties the selection.
    const std::string selected = spirits.ClickSpirit;
    if (selected.empty()) return DebugManager::LogWarning("No using Spirit item found.");
    spirits.EnterSpirit(selected);
}

void SkillEffectSpirit::EffectEnd(bool) {
    if (IsSwitchedOn()) Target()->GetSpiritComponent()->LeaveSpirit();
}

SkillEffectNewSkill::SkillEffectNewSkill(SkillEffectBase& parent) : SkillEffectObject(parent) {
    const std::vector<std::string> parts = base::Split(Row().getStrVal("useNewSkill"), '|');
    // "dash|2" gives the name "dash" and the type "2"; "dash" alone gets the type "1".
    name_ = parts[0];
    type_ = parts.size() > 1 ? parts[1] : "1";
}

void SkillEffectNewSkill::EffectStart() {
    Target()->GetSkillComponent()->AddaNewSkill(name_, type_);
}

void SkillEffectSneer::EffectStart() {
    // The event goes out on the owner's component and carries the caster, so listeners there learn
    // who taunted.
    if (Row().getFlagVal("sneer") && Caster())
        Target()->GetEventComponent()->Broadcast<eLocalEvent::useSneerSkill>(Caster());
}

void SkillEffectQuickKill::EffectStart() {
    Target()->GetStateComponent()->ChangeAvatarStateToDead(true);
}

SkillEffectCloseEffect::SkillEffectCloseEffect(SkillEffectBase& parent)
    : SkillEffectObject(parent), names_(base::Split(Row().getStrVal("closeEffect"), '#')) {}

void SkillEffectCloseEffect::EffectStart() {
    // The effect may close itself, and then no longer knows its owner.
    ComponentSkill& skills = *Target()->GetSkillComponent();
    for (const std::string& name : names_) skills.RemoveAllSkillEffectByName(name);
}

SkillEffectFaction::SkillEffectFaction(SkillEffectBase& parent) : SkillEffectObject(parent) {
    const std::string& cell = Row().getStrVal("faction");
    const auto faction = base::ParseEnum<FactionInfo::eFaction>(cell);
    // An unknown side stops the construction of the effect, so EffectStart can rely on newFaction_
    // naming a real one.
    if (!faction) throw std::invalid_argument("no faction " + cell);
    newFaction_ = base::EnumName(*faction);
}

void SkillEffectFaction::EffectStart() {
    ComponentFaction& faction = *Target()->GetFactionComponent();
    // At a repeat the unit has already changed sides.
    if (!std::exchange(isEffecting_, true)) oldFaction_ = faction.CurFaction();
    // Set at repeats too, which brings the unit back if something else changed its side in
    // between.
    faction.SetFaction(newFaction_);
}

// Restores the side held before the first start of this use, since later starts leave oldFaction_
// alone.
void SkillEffectFaction::EffectEnd(bool) {
    Target()->GetFactionComponent()->SetFaction(oldFaction_);
}

skillEffectAddEffect2Normal::skillEffectAddEffect2Normal(SkillEffectBase& parent)
    : SkillEffectObject(parent) {
    Row().GetAddEffectToNormalAttack(effect2Caster_, effect2Target_);
}

void skillEffectAddEffect2Normal::EffectStart() {
    ComponentSkill& skills = *Target()->GetSkillComponent();
    // The level is that of the skill named in the effect's data, as the owner has it; without such
    // data it is 0.
    const int level = Parent().exrData() ? skills.GetSkillLevel(Parent().exrData()->SkillName) : 0;
    skills.AddMoreHitEffectCaster(effect2Caster_, level);
    skills.AddMoreHitEffectTarget(effect2Target_, level);
}

void skillEffectAddEffect2Normal::EffectEnd(bool) {
    ComponentSkill& skills = *Target()->GetSkillComponent();
    // Removal goes by name and takes no level; the lists are filled in the constructor, so these
    // are the names that EffectStart added.
    skills.RemoveMoreHitEffectCaster(effect2Caster_);
    skills.RemoveMoreHitEffectTarget(effect2Target_);
}

}  // namespace Tavrin
