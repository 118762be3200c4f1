/*
 * Runs the enemy's budget as one unending routine: RunBudget plans with PrepareAttack, waits in
 * Gather until fei_ reaches needFei_, sends the units in Attack and sets the energy back to zero.
 * The plan lives in wayIds_, spawnAvatars_ and needFei_, which PrepareAttack rebuilds and the
 * later steps read. An endless level changes its row only at the start or between attacks, so a
 * plan is carried out with the row it was made from. OnLevelStart starts the routine only after it
 * has found both a level and a spawner row.
 */
#include "battle/scene/spawn/TavrinSpawnerBehaviour.h"

#include <algorithm>

#include "base/Numbers.h"
#include "battle/scene/level/SystemLevel.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/AvatarManager.h"
#include "battle/units/components/ComponentFaction.h"
#include "core/DebugManager.h"
#include "core/GameManager.h"
#include "core/Messenger.h"
#include "data/records/level/LevelInfo.h"
#include "data/records/level/UnifyLevelInfo.h"
#include "data/records/spawn/TavrinSpawnerInfo.h"
#include "data/records/unit/AvatarInfo.h"
#include "engine/time/Random.h"
#include "player/records/SystemLevelInfo.h"
#include "ui/battle/combat/CombatPanel.h"

namespace Tavrin {
namespace {

using eFaction = FactionInfo::eFaction;
using engine::Seconds;

// Used both as the wait and as a factor of the energy added, so another value changes how smoothly
// the energy grows but not how fast.
constexpr float kGatherStep = 0.1f;
constexpr float kIdleStep = 0.5f;
constexpr float kLaneGap = 0.2f;
constexpr float kUnitGap = 1.5f;
// Energy comes faster after each such time.
constexpr float kGrowthPeriod = 30;
constexpr float kEndlessPeriod = 45;
// An endless level that has run through its rows repeats this many of the last.
constexpr int kEndlessLoopRows = 5;
constexpr int kMiddleLane = 2;
constexpr int kNoWay = 0;
constexpr int kStartSlot = 2;

// Counts whole periods only: 95 seconds hold 3 periods of 30 seconds, or 2 of 45.
int PeriodsPlayed(float period) {
    return base::TruncateToInt(GameManager::LevelSys().LevelUseSeconds / period);
}

bool IsOfType(const LevelInfo& level, eInstanceLevelType type) {
    return level.levelType() == base::EnumName(type);
}

// Null for a level of another mode.
std::shared_ptr<UnifyLevelInfo> UnifyStageOf(const LevelInfo& level) {
    if (!IsOfType(level, eInstanceLevelType::unify)) return nullptr;
    const SystemLevelInfo& progress = SystemLevelInfo::self();
    auto stage = UnifyLevelInfo::getInfo(progress.CurDiff, progress.UnifyStage);
    // ReadRow then falls back on the numbers of the spawner row.
    if (!stage) DebugManager::LogError("no UnifyLevel row for stage " + std::to_string(progress.UnifyStage));
    return stage;
}

}  // namespace

void TavrinSpawnerBehaviour::OnLevelStart(const std::string& levelName) {
    OnLevelEnd();
    // A March that was stopped midway never counts itself out, and a leftover count would keep
    // Attack waiting for ever.
    spawningCount_ = 0;
    levelInfo_ = LevelInfo::datasByName()[levelName];
    if (!levelInfo_) return;
    Messenger::AddListener(Messenger::eEvent::avatarDead, this, &TavrinSpawnerBehaviour::OnAvatarDead);
    listening_ = true;

    info_ = TavrinSpawnerInfo::getInfoByLevelName(levelName);
    if (IsOfType(*levelInfo_, eInstanceLevelType::endless)) {
        infos_ = TavrinSpawnerInfo::getInfoByEndlessLevelName(levelName);
        TakeUpEndlessPeriod();
    } else {
        ReadRow();
    }
    if (!info_) return DebugManager::LogError("no Tavrin spawner info found : " + levelName);
    StartRoutine(RunBudget());
}

void TavrinSpawnerBehaviour::OnLevelEnd() {
    // The flag allows one removal per registration, since this method runs at the start of a
    // level, at its end and on destruction.
    if (std::exchange(listening_, false)) {
        Messenger::RemoveListener(Messenger::eEvent::avatarDead, this, &TavrinSpawnerBehaviour::OnAvatarDead);
    }
    Reset();
}

void TavrinSpawnerBehaviour::Reset() {
    army_ = {};
    StopAllRoutines();
}

// Any fallen enemy hero can be sent again, whoever brought him out.
void TavrinSpawnerBehaviour::OnAvatarDead(AvatarBase* unit) {
    if (unit && unit->IsHero() && unit->GetFactionComponent()->CurEFunction() == eFaction::evil) {
        army_.ReturnHero(unit->Data());
    }
}

void TavrinSpawnerBehaviour::ReadRow() {
    if (!info_) return;
    const auto stage = UnifyStageOf(*levelInfo_);
    // A head start for the next attack. RunBudget has already zeroed fei_ when a later endless row
    // is read, so the amount is not wiped out again.
    fei_ = stage ? stage->fei() : info_->fei();
    feiDelta_ = stage ? stage->feiDelta() : info_->feiDelta();
    feiDeltaAdd_ = stage ? stage->feiDeltaAdd() : info_->feiDeltaAdd();
    army_ = EnemyArmy(*info_);
}

// The last row is never reached, unless it is the only one. A missing number keeps the row in use.
void TavrinSpawnerBehaviour::TakeUpEndlessPeriod() {
    const int period = PeriodsPlayed(kEndlessPeriod);
    // When a long attack has outlasted several periods, this still moves on by one row only.
    if (infos_.empty() || std::exchange(prevMin_, period) == period) return;

    const int rows = static_cast<int>(infos_.size());
    // With 8 rows, 1 to 7 are used in turn; at index 8 it goes back to 8 - 5 = 3, and rows 3 to 7
    // repeat. With 3 rows the difference is -2, so it begins at 1 again.
    if (curInfoIdx_ >= rows) curInfoIdx_ = std::max(rows - kEndlessLoopRows, 1);
    if (auto row = infos_.ValueOr(curInfoIdx_++)) {
        info_ = std::move(row);
        ReadRow();
    }
}

bool TavrinSpawnerBehaviour::PrepareAttack() {
    TakeUpEndlessPeriod();
    spawnAvatars_.clear();
    wayIds_.clear();
    needFei_ = 0;
    const auto screen = CombatPanel::Inst();
    if (screen) screen->ResetSpawnTip();
    if (!army_.HasGroups()) {
        // RunBudget tries again every half second, so the error is logged once and not on each
        // try.
        if (!std::exchange(reportedNoGroup_, true)) {
            DebugManager::LogError("no group that the enemy can fill in level : " + levelInfo_->name());
        }
        return false;
    }

    wayIds_ = DrawWays(DrawWaysCount());
    std::vector<EnemyArmy::Group> groups = army_.DrawGroups(static_cast<int>(wayIds_.size()));
    for (size_t i = 0; i < groups.size(); ++i) {
        needFei_ += groups[i].cost;  // Even for a group that has no lane.
        if (wayIds_[i] == kNoWay) continue;
        if (screen) screen->SetSpawnTipIcon(wayIds_[i], groups[i].hasHero);
        spawnAvatars_.emplace_back(wayIds_[i], std::move(groups[i].units));
    }
    return true;
}

int TavrinSpawnerBehaviour::DrawWaysCount() const {
    // Draws 0 to 100. With rates of 50 and 30, a draw up to 50 gives one lane, 51 to 80 two, and
    // the rest three.
    const int percent = engine::Random::Range(0, 101);
    if (percent <= info_->oneWayRate()) return 1;
    return percent <= info_->oneWayRate() + info_->twoWayRate() ? 2 : 3;
}

std::vector<int> TavrinSpawnerBehaviour::DrawWays(int count) const {
    std::vector<int> open;
    for (int wayId = 1; wayId <= SystemLevel::wayCount; ++wayId) {
        if (GameManager::LevelSys().isWayEnabled(wayId)) open.push_back(wayId);
    }

    // An enemy that has something to defend never leaves the middle lane empty.
    std::vector<int> ways;
    const std::string evil(base::EnumName(eFaction::evil));
    if (levelInfo_->fightMode() != LevelInfo::eFightMode::shou &&
        AvatarManager::GetInstance().GetAvatarsCountInWay(kMiddleLane, evil) == 0) {
        ways.push_back(kMiddleLane);
        std::erase(open, kMiddleLane);
    }
    while (std::ssize(ways) < count && !open.empty()) {
        ways.push_back(open[engine::Random::Range(0, static_cast<int>(open.size()))]);
        std::erase(open, ways.back());
    }
    // With three lanes wanted and only two to be had, the list ends in a 0. It keeps one entry per
    // lane asked for, because PrepareAttack looks lanes up by the index of the group.
    ways.resize(count, kNoWay);
    return ways;
}

engine::Routine TavrinSpawnerBehaviour::RunBudget() {
    while (true) {
        // The next row of an endless level may have groups again.
        while (!PrepareAttack()) co_await Seconds(kIdleStep);
        co_await Gather();
        co_await Attack();
        // Energy gathered beyond the cost is not carried over to the next attack.
        fei_ = 0;
    }
}

engine::Routine TavrinSpawnerBehaviour::Gather() {
    do {
        while (GameManager::LevelSys().IsPause() || GameManager::GetInstance().Pause()) {
            co_await Seconds(kIdleStep);
        }
        co_await Seconds(kGatherStep);
        // With feiDelta_ 10 and feiDeltaAdd_ 0.5, two periods have passed at 65 seconds: (2 * 0.5
        // + 1) * 10 * 0.1 adds 2 a step, twice the opening rate.
        fei_ += (PeriodsPlayed(kGrowthPeriod) * feiDeltaAdd_ + 1) * feiDelta_ * kGatherStep;
        if (const auto screen = CombatPanel::Inst()) {
            screen->SetSpawnTip(wayIds_, needFei_ > 0 ? fei_ / needFei_ : 1);
        }
    } while (fei_ < needFei_);
}

engine::Routine TavrinSpawnerBehaviour::Attack() {
    for (const auto& [wayId, units] : spawnAvatars_) {
        // Not awaited, so the lanes march side by side. The wait after the loop ends when the
        // units have come out, not when they have fallen.
        StartRoutine(March(units, wayId));
        co_await Seconds(kLaneGap);
    }
    while (spawningCount_ > 0) co_await Seconds(kLaneGap);
}

engine::Routine TavrinSpawnerBehaviour::March(EnemyArmy::Units units, int wayId) {
    const SystemLevel& level = GameManager::LevelSys();
    const int slot = wayId == WayData::kShortLane ? WayData::way3ValidStartSlot : kStartSlot;
    ++spawningCount_;
    for (const auto& row : units) {
        if (!level.isWayEnabled(wayId)) break;
        const auto unit = info_->getAvatarInstInfo(wayId, row->name(), false);
        if (!unit) {
            DebugManager::LogError("no avatar info when spawner spawn avatar.");
            // Leaves only the loop: returning from here would skip the decrement below, and Attack
            // would never finish.
            break;
        }
        const engine::Vec3 position(level.getWayPoint(wayId, slot, 1, true).x, level.GetRandomYZ(wayId));
        AvatarManager::GetInstance().SpawnAvatar(nullptr, position, row, *unit);
        co_await Seconds(kUnitGap);
    }
    --spawningCount_;
}

}  // namespace Tavrin
