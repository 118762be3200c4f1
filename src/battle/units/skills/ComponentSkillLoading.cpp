// Which skills a unit has learned.
#include <algorithm>

#include "base/Numbers.h"
#include "battle/ai/ComponentAI.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/CacheManager.h"
#include "battle/units/components/ComponentInventory.h"
#include "battle/units/skills/ComponentSkill.h"
#include "battle/units/skills/Skill.h"
#include "battle/units/skills/SkillInnerTrigger.h"
#include "core/DebugManager.h"
#include "core/util/Utility.h"
#include "data/records/skill/SkillInfo.h"
#include "data/records/unit/AvatarInfo.h"
#include "player/model/Character.h"
#include "player/model/EquipmentBag.h"

namespace Tavrin {
namespace {

// The skill row under which a unit's initial buff is cast.
constexpr const char* kInitSkill = "InitSkill";

// Gives null for an unknown name. The pointer leads into the list and is good only until the list
// changes.
const int* FindLevel(const ComponentSkill::SkillLevels& skills, const std::string& name) {
    const auto found = std::ranges::find(
        skills, name, [](const auto& entry) -> auto& { return entry.first; });
    return found == skills.end() ? nullptr : &found->second;
}

void AddToGroup(ComponentSkill::SkillGroups& groups, const SkillInfo& row) {
    // A row with a negative place belongs to no combo. Place 2 in an empty chain grows it to three
    // entries, the first two being "". A later row with the same place replaces the earlier one.
    if (row.groupsubid() < 0) return;
    const auto place = static_cast<size_t>(row.groupsubid());
    std::vector<std::string>& chain = groups[row.groupid()];
    if (chain.size() <= place) chain.resize(place + 1);
    chain[place] = row.name();
}

void ReleaseTriggerSkill(Skill& skill) {
    // UnInitialize drops skillTrigger, so the trigger has to be removed before it.
    skill.skillTrigger->RemoveTrigger();
    skill.UnInitialize();
}

}  // namespace

// Replaces the earlier lists instead of adding to them. Names without a row, and rows of another
// type, are passed over.
void ComponentSkill::LoadLearnedSkill() {
    ForgetActiveSkills();
    for (const auto& [name, level] : *GetAvatar()->InstData().skills) {
        const auto row = SkillInfo::byName()[name];
        if (!row || row->type() != eSkillType::active) continue;
        learnedSkillNames_.emplace_back(name, level);
        AddToGroup(learnedGroupSkills_, *row);
    }
    OnActiveSkillsChanged();
}

// Trigger and passive skills are left as they are; only the active lists, their cooldowns and what
// depends on them change.
void ComponentSkill::LoadSpiritLearnedSkill() {
    ForgetActiveSkills();
    OnActiveSkillsChanged();
}

void ComponentSkill::ForgetActiveSkills() {
    // A running transform cast goes on while the lists are exchanged beneath it; another cast is
    // cancelled together with its queued extras.
    if (!IsTransformSkill()) CancelSkill();
    learnedSkillNames_.clear();
    learnedGroupSkills_.clear();
    ClearCDDict(false);
}

// Has to follow the change of the lists, since the cost table is built from learnedSkillNames_.
void ComponentSkill::OnActiveSkillsChanged() {
    GetAvatar()->GetAIComponent()->UpdateActiveAISkillData();
    SetUseSkillCostInfo();
}

void ComponentSkill::LoadLearnedPSkill() {
    const AvatarInstInfo& descriptor = GetAvatar()->InstData();
    base::OrderedMap<std::string, int> levels;
    passiveSkillName_.clear();
    for (const auto& [name, level] : *descriptor.skills) {
        const auto row = SkillInfo::byName()[name];
        if (!row || row->type() == eSkillType::active) continue;
        // If there are several passive skills, the last one is the one UsePassiveSkill casts.
        if (row->type() == eSkillType::passive) passiveSkillName_ = name;
        // The level comes from the unit's star and not from the level stored with the skill: a
        // star of 2 gives level 3.
        levels[name] = descriptor.star + 1;
    }
    AddEquipmentSkills(levels);
    learnedPSkillNames_.assign(levels.begin(), levels.end());
    // The old triggers go first, or a reload would leave each of them running beside its new copy.
    RemoveTriggers();
    StartTriggers();
}

// Each worn piece that carries a skill adds a level to it.
void ComponentSkill::AddEquipmentSkills(base::OrderedMap<std::string, int>& levels) const {
    const AvatarBase& unit = *GetAvatar();
    for (const std::string& name : unit.GetInventoryComponent()->EquipBag()->GetSkillNames()) {
        const auto row = SkillInfo::byName()[name];
        // Only active skills are accepted from equipment. They join the list of passive and
        // trigger skills, where StartTriggers passes over them but GetSkillLevel finds them before
        // the learned active ones.
        if (row && row->type() == eSkillType::active) {
            ++levels[name];
        } else {
            DebugManager::LogError("equipment skill is error, hero:" + unit.AvatarName());
        }
    }
}

void ComponentSkill::StartTriggers() {
    for (const auto& [name, level] : learnedPSkillNames_) {
        const auto row = SkillInfo::byName()[name];
        if (name.empty() || !row || row->type() != eSkillType::trigger) continue;
        const std::shared_ptr<Skill> skill = CacheManager::GetInstance().GetFreeSkill();
        // Initialised once and then held in pSkills_ until its trigger is removed, unlike an
        // active cast, which goes back to the pool when it ends.
        skill->Initialize(name, GetAvatar());
        skill->skillTrigger = std::make_shared<SkillInnerTrigger>(*GetAvatar(), row);
        skill->skillTrigger->Start();
        pSkills_.push_back(skill);
    }
}

void ComponentSkill::RemoveTriggers() {
    // The list is emptied before the first release, so work set off by a release cannot change the
    // list being walked.
    for (const auto& skill : std::exchange(pSkills_, {})) ReleaseTriggerSkill(*skill);
}

// Ends the trigger but leaves the name in learnedPSkillNames_, so IsPSkillLearned still answers
// true.
bool ComponentSkill::RemovePSkill(const std::string& name) {
    const auto found = std::ranges::find_if(
        pSkills_, [&](const auto& skill) { return skill->exrData()->SkillName == name; });
    if (found == pSkills_.end()) return false;
    ReleaseTriggerSkill(**found);
    pSkills_.erase(found);
    return true;
}

void ComponentSkill::ResetAllPSkill() {
    for (const auto& skill : pSkills_) skill->skillTrigger->Reset();
}

void ComponentSkill::LoadSummonerSkill() {
    const Character* character = GetAvatar()->OwnerCharacter();
    if (!GetAvatar()->IsHero() || !character || !character->Data()) return;
    usingSummonSkillName_.clear();
    for (const auto& [idText, state] : character->GetCharacterSummonerSkillIDs()) {
        const std::optional<int> id = base::ParseInt(idText);
        // Only entries with state "1" and a numeric id count. If several qualify, the last one
        // with a row wins.
        if (state != "1" || !id) continue;
        if (const auto row = SkillInfo::byId()[*id]) usingSummonSkillName_ = row->name();
    }
    // The summoner skill's own cost is part of the table, so a new name calls for a rebuild.
    SetUseSkillCostInfo();
}

void ComponentSkill::LoadAndDoInitSkillEffect() {
    const std::string& initBuff = GetAvatar()->Data()->initBuff();
    if (initBuff.empty()) return;
    const std::shared_ptr<Skill> skill = CacheManager::GetInstance().GetFreeSkill();
    skill->Initialize(kInitSkill, GetAvatar());
    // Starts the effects on the unit itself with no check, cost or cooldown. The cast is never
    // recorded as running, so it is given back right here.
    skill->DoInitBUffSkill({initBuff});
    skill->UnInitialize();
}

void ComponentSkill::SetUseSkillCostInfo() {
    // For other units the table stays empty, and IsTheSkillEnoughToCost then lets every skill
    // through.
    if (!GetAvatar()->IsHero()) return;
    costlySkills_.clear();
    const auto note = [&](const std::string& name) {
        const auto row = SkillInfo::byName()[name];
        if (row && !row->attrCost().empty()) costlySkills_[name] = row;
    };
    for (const auto& [name, level] : learnedSkillNames_) note(name);
    if (!usingSummonSkillName_.empty()) note(usingSummonSkillName_);
}

int ComponentSkill::GetSkillLevel(const std::string& name) const {
    // A name present in both lists gets its level from this one; 0 means not learned.
    const int* level = FindLevel(learnedPSkillNames_, name);
    if (!level) level = FindLevel(learnedSkillNames_, name);
    return level ? *level : 0;
}

bool ComponentSkill::IsSkillLearned(const std::string& name) const {
    return FindLevel(learnedSkillNames_, name) != nullptr;
}

bool ComponentSkill::IsPSkillLearned(const std::string& name) const {
    return FindLevel(learnedPSkillNames_, name) != nullptr;
}

std::string ComponentSkill::GetDefaultSkillName() const {
    return learnedSkillNames_.empty() ? std::string() : learnedSkillNames_.front().first;
}

// Builds the chains from text alone and leaves the unit's learned groups untouched. Names without
// a row are skipped.
ComponentSkill::SkillGroups ComponentSkill::GetGroupSkill(const std::string& skillsInfo) {
    std::vector<std::string> names;
    Utility::String2Infos_3(skillsInfo, names);
    SkillGroups groups;
    for (const std::string& name : names) {
        if (const auto row = SkillInfo::byName()[name]) AddToGroup(groups, *row);
    }
    return groups;
}

}  // namespace Tavrin
