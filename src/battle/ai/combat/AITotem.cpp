/*
 * Lets a summoned unit cast at its master by its own timers. Loading builds one timer entry per
 * usable skill; an update ends the behaviour if the master is gone, rests, counts the timers down,
 * and casts the best ready skill that reaches the master.
 */
#include "battle/ai/combat/AITotem.h"

#include <algorithm>

#include "battle/ai/AIGeometry.h"
#include "battle/ai/combat/SkillChoice.h"
#include "battle/ai/combat/SkillDataInfo.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/skills/ComponentSkill.h"
#include "core/DebugManager.h"
#include "data/records/skill/SkillInfo.h"

namespace Tavrin {

bool AITotem::SetAIData() {
    AIBase::SetAIData();
    rest_.Load(TheAIData());
    skillDataCD_.clear();
    for (const auto& [name, level] : Skills().LearnedSkillNames()) {
        const auto row = name.empty() ? nullptr : SkillInfo::byName()[name];
        if (!row) {
            DebugManager::LogError("AITotem: skill data incorrect.");
            // A name without a record is skipped, while an empty name ends the behaviour.
            if (!name.empty()) continue;
            Leave(false);
            return false;
        }
        const float cdTime = std::max(Skills().GetSetSkillCD(name), 0.0f);
        // The index is the entry's position, as size() is read before the entry is added. The list
        // must therefore not be reordered later.
        skillDataCD_.push_back({.skillName = name,
                                .cdTime = cdTime,
                                .SkillRange = std::max(SkillInfo::GetUseRange(row.get(), &Unit()), 0.0f),
                                .index = skillDataCD_.size(),
                                .skillPrior = row->autoUseSkillPrior(),
                                .cdTimer = TheAIData().skillCDCooling ? cdTime : 0});
    }
    if (!FirstBestSkill(skillDataCD_, [](const AITotemSkillCDData& skill) { return skill.cdTime == 0; }))
        WarnOfMissingNormalSkill(Unit());
    return true;
}

AvatarBase* AITotem::Master() const {
    return Unit().IsSummonAvatar ? Unit().masterAvatar.get() : nullptr;
}

// The data are read once more as the behaviour starts to run; bad data have made it leave already.
void AITotem::PostEnter() {
    if (!Master()) {
        Leave(false);
        return;
    }
    SetAIData();
}

void AITotem::UpdateRunState() {
    AvatarBase* master = Master();
    if (!rest_.IsValid() || !AvatarBase::IsValid(master) || master->IsDead()) {
        Leave(false);
        return;
    }
    if (!RunActions()) return;

    rest_.Update(Skills().IsSkillUsing());
    // Returning before the countdown is what makes the timers stand still during a rest.
    if (rest_.IsResting()) return;
    CountDownSkills();
    CheckToUseSkill(*master);
}

// A timer must pass 0, so nothing is ready while time stands still.
void AITotem::CountDownSkills() {
    for (AITotemSkillCDData& skill : skillDataCD_) {
        // With 1 second left and updates of 0.4, the timer goes 0.6, 0.2, -0.2: ready on the third
        // update, then set to 0. An uncast skill drops below 0 again next time and so stays ready.
        skill.cdTimer -= ComponentAI::delta();
        skill.ready = skill.cdTimer < 0;
        if (skill.ready) skill.cdTimer = 0;
    }
}

void AITotem::CheckToUseSkill(AvatarBase& master) {
    if (Skills().IsSkillUsing()) return;
    const auto selected = FirstBestSkill(skillDataCD_, [&](const AITotemSkillCDData& skill) {
        return skill.ready && IsWithin(Unit(), master, skill.SkillRange);
    });
    if (!selected) return;

    // Restarted through the index in the stored list, and before the cast, so a refused cast costs
    // the full cooldown too.
    skillDataCD_[selected->index].cdTimer = selected->cdTime;
    rest_.Begin();
    Skills().UseSkill(Direction(Unit(), master), selected->skillName, &master);
    rest_.WaitForCast();
}

}  // namespace Tavrin
