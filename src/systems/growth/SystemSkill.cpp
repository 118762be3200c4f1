/*
 * Builds a catalogue of summoner skills from the skill table, grouped by series and sorted by
 * level. Learning, upgrading and equipping leave through Send, which lets one operation out at a
 * time and notes its kind. OnOprSkillResult ends the operation, picks OnLearn or OnOpen by that
 * kind, updates the record and then tells the callers. Lookups by series and level need Init to
 * have run; GetLeanredSkill and GetEquipedSummonSkill call it themselves.
 */
#include "systems/growth/SystemSkill.h"

#include <algorithm>

#include "core/Messenger.h"
#include "core/util/Utility.h"
#include "data/records/skill/SkillInfo.h"
#include "data/store/LocalizationInfo.h"
#include "systems/Online.h"

namespace Tavrin {
namespace {

using namespace online;
using SummonSkill = SystemSkill::SummonSkill;

SummonSkill ReadSkill(const SkillInfo& row) {
    Utility::Map<int> costs;
    Utility::String2Infos_1(row.attrCost(), costs);
    return {.name = row.name(),
            .locName = row.locNameDone(),
            .skillId = row.id(),
            .icon = row.icon(),
            .desc = LocalizationInfo::getText(row.describe1()),
            .effect = LocalizationInfo::getText(row.describe2()),
            .skillLevel = row.level(),
            .mp = costs.ValueOr("mp"),
            .coolDown = row.cooldown(),
            .heroLevelMin = row.learnLevel(),
            .youxibiCount = row.learnCost(),
            .series = row.series(),
            .reqLevel = row.learnLevel()};
}

std::shared_ptr<SkillInfo> NextLevelOf(const SkillInfo& row) {
    return SkillInfo::GetSkillData(row.series(), row.level() + 1);
}

void WarnOfNoNextLevel(const std::string& skill) {
    DebugManager::LogWarning("this skill : '" + skill + "' has no next level to upGrade");
}

}  // namespace

void SystemSkill::Init() {
    // The flag is raised before any row is read, so a repeated call cannot append the same levels
    // a second time.
    if (std::exchange(bInit_, true)) return;
    for (const auto& row : SkillInfo::GetSkillDataByType(eSkillType::summoner)) {
        if (!row->series().empty()) summonSkillDict_[row->series()].push_back(ReadSkill(*row));
    }
    // FindLevel takes a level by its position, so the order must be ascending, with levels running
    // from 1 without gaps or duplicates.
    for (auto& [series, levels] : summonSkillDict_)
        std::ranges::stable_sort(levels, {}, &SummonSkill::skillLevel);
}

// Each name is looked up among the levels of every series, so the row may name any level of a
// skill. Names found nowhere are passed over, and before Init the result is empty.
std::vector<std::string> SystemSkill::GetSkillSeriesOrder() const {
    std::vector<std::string> order;
    for (const std::string& name :
         base::Split(Config().GetHeroData(Me().GetAvatarId())["sskills"].Text(), '#')) {
        for (const auto& [series, levels] : summonSkillDict_) {
            if (std::ranges::find(levels, name, &SummonSkill::name) == levels.end()) continue;
            order.push_back(series);
            break;
        }
    }
    return order;
}

int SystemSkill::SortCompare(const SummonSkill& a, const SummonSkill& b) {
    // For levels 3 and 1 this is 0 - 1 = -1, which puts level 3 first; equal levels give 0.
    return (a.skillLevel < b.skillLevel) - (a.skillLevel > b.skillLevel);
}

const SummonSkill* SystemSkill::FindLevel(const std::string& series, int level) const {
    const std::vector<SummonSkill>* levels = summonSkillDict_.Find(series);
    // Level 1 sits at index 0; with five levels, 0 and 6 give null. The pointer leads into
    // summonSkillDict_ and holds only as long as that list is left alone.
    return levels && level >= 1 && level <= std::ssize(*levels) ? &(*levels)[level - 1] : nullptr;
}

const SummonSkill* SystemSkill::GetLeanredSkill(const std::string& series) {
    Init();
    for (const std::string& id : MyField("skills").Keys()) {
        const auto row = SkillInfo::byId()[Utility::ConvertToInt(id)];
        if (row && row->series() == series) return FindLevel(series, row->level());
    }
    return nullptr;
}

const SummonSkill* SystemSkill::GetEquipedSummonSkill() {
    Init();
    for (const auto& [id, equipped] : MyField("skills").Members()) {
        if (equipped.AsInt() < 1) continue;
        const auto row = SkillInfo::byId()[Utility::ConvertToInt(id)];
        if (!row) continue;
        if (const SummonSkill* skill = FindLevel(row->series(), row->level())) return skill;
        // A miss in the catalogue is logged, and the search goes on to the next equipped id.
        DebugManager::LogWarning(summonSkillDict_.contains(row->series())
                                     ? "skill level not found : " + std::to_string(row->level())
                                     : "skill series not found : " + row->series());
    }
    return nullptr;
}

bool SystemSkill::CanLearn(const SummonSkill& skill) const {
    // The requirement of level 1 counts, whichever level is passed in, so a higher level of an
    // open series passes too.
    const SummonSkill* first = FindLevel(skill.series, 1);
    return first && Me().GetHeroLevel() >= first->reqLevel;
}

SystemSkill::Obstacles SystemSkill::CanLearn(const std::string& skillName) {
    return skillName.empty() ? Obstacles{skillLearnUpGradeFailedResult::noneSkill} : Obstacles();
}

std::string SystemSkill::GetNextUpGradeSkillName(const std::string& skillName) {
    const auto row = SkillInfo::byName()[skillName];
    const auto next = row ? NextLevelOf(*row) : nullptr;
    return next ? next->name() : std::string();
}

std::optional<SystemSkill::Obstacles> SystemSkill::CanUpgrade(const std::string& skillName) {
    const std::string next = GetNextUpGradeSkillName(skillName);
    if (!next.empty()) return CanLearn(next);
    WarnOfNoNextLevel(skillName);
    return std::nullopt;
}

// False while another operation is under way, or when the game client will not send.
bool SystemSkill::Send(int skillId, eSkillOpr operation) {
    // leisure comes first, so that nothing goes to the server while an operation runs; BeginIf
    // then gets whether the request left.
    if (!leisure() || !operation_.BeginIf(Server().ReqOprSkill(skillId, static_cast<int>(operation))))
        return false;
    // Set only once the request is out, since OnOprSkillResult chooses its branch by it.
    curSkillOpr_ = operation;
    return true;
}

bool SystemSkill::LearnSkill(Asker owner, Answer callback, const SummonSkill& skill) {
    if (Me().GetHeroLevel() < skill.heroLevelMin || !Send(skill.skillId, eSkillOpr::learnOrUpgrade))
        return false;
    // Added after the send has succeeded, so a request that never left has no callback waiting for
    // an answer.
    onLearnSkillEvent_.Add(owner, std::move(callback));
    return true;
}

bool SystemSkill::UpgradeSkill(Asker owner, Answer callback, const SummonSkill& skill) {
    if (!leisure()) return false;
    const std::vector<SummonSkill>* levels = summonSkillDict_.Find(skill.series);
    // The level to be learned may equal the count: of five levels, 5 passes and 6 is logged.
    if (levels && skill.skillLevel <= std::ssize(*levels))
        return LearnSkill(owner, std::move(callback), skill);
    DebugManager::LogError(base::Format("SystemSkill::UpgradeSkill: Max level {0}", skill.skillLevel));
    return false;
}

bool SystemSkill::EquipSkill(Asker owner, Answer callback, const SummonSkill& skill) {
    if (!Send(skill.skillId, eSkillOpr::openSummoner)) return false;
    onEquipSkillEvent_.Add(owner, std::move(callback));
    return true;
}

void SystemSkill::Learn(int skillId, CallBack success, const CallBackFail& failure) {
    if (!Send(skillId, eSkillOpr::learnOrUpgrade)) return failure();
    onLearnCallBack_ = std::move(success);
}

void SystemSkill::Upgrade(int skillId, CallBack success, const CallBackFail& failure) {
    if (!leisure()) return failure();
    const auto row = SkillInfo::byId()[skillId];
    if (!row) return;
    const auto next = NextLevelOf(*row);
    if (!next) WarnOfNoNextLevel(std::to_string(skillId));
    if (!next || !Send(next->id(), eSkillOpr::learnOrUpgrade)) return failure();
    onUpGradeCallBack_ = std::move(success);
    // Learning and upgrading share one operation code, so this success arrives in OnLearn. The
    // hook passes it on to onUpGradeCallBack_, and takes the place of a callback left by Learn.
    onLearnCallBack_ = {this, &SystemSkill::OnUpGradeFromLearn};
}

void SystemSkill::Open(int skillId, CallBack success, const CallBackFail& failure) {
    if (!Send(skillId, eSkillOpr::openSummoner)) return failure();
    onOpenCallBack_ = std::move(success);
}

void SystemSkill::OnOprSkillResult(const Json& reply) {
    // Ended before the code is read, so a refusal also frees the next operation, and a callback
    // below may start one.
    operation_.End();
    if (CodeOf(reply) != kCodeOk) return;
    if (curSkillOpr_ == eSkillOpr::openSummoner) {
        OnOpen(reply);
    } else if (curSkillOpr_ == eSkillOpr::learnOrUpgrade) {
        OnLearn(reply);
    }
    Messenger::Broadcast(Messenger::eEvent::skillchanged, "");
}

void SystemSkill::OnLearn(const Json& reply) {
    Me().UserDataUpdate(reply);
    onLearnCallBack_(CallBackflag::flag_LearnSuccess);
    onLearnSkillEvent_.Fire({true});
}

void SystemSkill::OnOpen(const Json& reply) {
    Me().UserDataUpdate(reply);
    onOpenCallBack_(CallBackflag::flag_OpenSuccess);
    onEquipSkillEvent_.Fire({true});
}

void SystemSkill::OnUpGradeFromLearn(const std::string&) {
    // The flag that comes in is the one for learning; callers of Upgrade are told the upgrade flag
    // instead.
    onUpGradeCallBack_(CallBackflag::flag_UpGradeSuccess);
}

}  // namespace Tavrin
