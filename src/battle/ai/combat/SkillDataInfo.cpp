/*
 * Shows the cooldown of one skill by asking the unit's skill component at each call, so that only
 * the name, range and priority are kept here.
 */
#include "battle/ai/combat/SkillDataInfo.h"

#include "battle/units/AvatarBase.h"
#include "battle/units/skills/ComponentSkill.h"
#include "core/DebugManager.h"
#include "core/GameBehaviour.h"
#include "data/records/skill/SkillInfo.h"
#include "engine/scene/SceneObject.h"

namespace Tavrin {

SkillDataInfo::SkillDataInfo(std::string name, ComponentSkill* skillComp)
    : skillName(std::move(name)), skillComp_(skillComp) {
    // Without a component the range stays 0, the priority stays -1 and both cooldown times read as
    // 0.
    if (!skillComp) return;
    skillComp->GetSetSkillCD(skillName);
    if (!skillComp->Cooldowns().SkillUseTimeDict.Find(skillName)) skillComp->UpdateCD(skillName);

    const auto row = SkillInfo::byName()[skillName];
    skillRange = SkillInfo::GetUseRange(row.get(), skillComp->GetAvatar());
    if (row) skillPrior = row->autoUseSkillPrior();
}

float SkillDataInfo::skillCDTime() const {
    const auto* base = skillComp_ ? skillComp_->Cooldowns().BaseSkillCDTimeDict.Find(skillName) : nullptr;
    return base ? base->seconds : 0;
}

float SkillDataInfo::skillCDCountDownTime() const {
    return skillComp_ ? skillComp_->Cooldowns().SecondsLeft(skillName, GameBehaviour::pvpTime()).value_or(0)
                      : 0;
}

void SkillDataInfo::CoolCD() {
    // Forgets the last use. Another SkillDataInfo made for this skill before its next use finds no
    // entry, and so calls UpdateCD again.
    if (skillComp_) skillComp_->Cooldowns().SkillUseTimeDict.erase(skillName);
}

void WarnOfMissingNormalSkill(const AvatarBase& unit) {
    DebugManager::LogWarning("there is no normal or zero cd Time skill name in LearnedSkillNames  : " +
                             (unit.Owner() ? unit.Owner()->Name() : unit.AvatarName()));
}

}  // namespace Tavrin
