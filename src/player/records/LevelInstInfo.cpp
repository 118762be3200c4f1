/*
 * Keeps the results and cooldowns of levels, and draws, stores and replaces the unify runs. Story
 * and free play of a level share one table and are told apart by the record's name. SetLevelStar
 * is the way in for a result: it updates or adds the record and raises the events in one
 * transaction. A unify run is created as unplayed records by ResetUnifyLevel, which getUnifyLevels
 * calls when no run was ever stamped; the other unify queries work on those records.
 */
#include "player/records/LevelInstInfo.h"

#include <fmt/core.h>

#include "base/Numbers.h"
#include "base/Text.h"
#include "core/DebugManager.h"
#include "core/util/CoreTools.h"
#include "data/records/level/ChapterAwardInfo.h"
#include "engine/Log.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "player/account/TavrinClientManager.h"
#include "player/records/ConfigInstInfo.h"
#include "player/records/HeroGroupInstInfo.h"
#include "player/records/ItemInstInfo.h"
#include "player/records/SystemLevelInfo.h"
#include "systems/progress/GameEventMgr.h"

namespace Tavrin {
namespace {

using eDiff = LevelInfo::eDiff;

// Appended to the level's name for a free play record, so "a" and "a_free" are the story and free
// results of one level.
constexpr const char* kFreeSuffix = "_free";
constexpr const char* kUnifyMode = "unify";
constexpr const char* kUnifyCamp = "all";
constexpr float kCooldownSecondsPerBaozi = 600;
constexpr int kHighestSkipCost = 800;

int64_t CooldownEnd(const LevelInfo& level) {
    return CoreTools::now() + level.cooldown();
}

// Distinct levels in playing order; nothing when the content has too few.
LevelInfo::List DrawUnifyLevels(eDiff diff) {
    const int length = LevelInstInfo::unifyLevelCountByDiff(diff);
    LevelInfo::List pool = LevelInfo::GetUnifyLevels(diff);
    LevelInfo::List run;
    // A pool that is too small is refused here; the loop below would otherwise run out of levels
    // to pick.
    if (std::ssize(pool) < length) return run;
    while (std::ssize(run) < length) {
        const auto pick = pool.begin() + engine::Random::Range(0, static_cast<int>(pool.size()));
        run.push_back(*pick);
        // Each pick leaves the pool, so no entry is drawn twice.
        pool.erase(pick);
    }
    // A stable sort keeps the drawn order among levels of the same section, so their order stays
    // random.
    std::ranges::stable_sort(run, {}, &LevelInfo::sectionId);
    return run;
}

}  // namespace

LevelInstInfo::Level LevelInstInfo::levelInfo() const {
    return LevelInfo::datasByName()[InstName2LevelName(name())];
}

int LevelInstInfo::index() const {
    const Level level = levelInfo();
    return level ? level->index() : 0;
}

std::string LevelInstInfo::InstName2LevelName(const std::string& instName) {
    return base::Replace(instName, kFreeSuffix, "");
}

std::string LevelInstInfo::ConvertLevelName(const std::string& levelName, eInstanceLevelType type) {
    return type == eInstanceLevelType::free ? levelName + kFreeSuffix : levelName;
}

LevelInstInfo::Ptr LevelInstInfo::getInstInfo(const std::string& levelName, eInstanceLevelType type) {
    return FindByName(ConvertLevelName(levelName, type));
}

LevelInstInfo::Ptr LevelInstInfo::getStoryInst(const std::string& levelName) {
    return getInstInfo(levelName, eInstanceLevelType::story);
}

LevelInstInfo::Ptr LevelInstInfo::getFreeInst(const std::string& levelName) {
    return getInstInfo(levelName, eInstanceLevelType::free);
}

// A null level and a missing record both give kNotPlayed, which is -1 and so differs from a played
// level with star 0.
int LevelInstInfo::GetLevelStar(const Level& level, eInstanceLevelType type) {
    const Ptr record = level ? getInstInfo(level->name(), type) : nullptr;
    return record ? record->star() : kNotPlayed;
}

void LevelInstInfo::SetLevelStar(const Level& level, int star, eInstanceLevelType type) {
    const Ptr record = getInstInfo(level->name(), type);
    // Copied before the write, because the event below has to compare and report the star from
    // before this result.
    const int best = record ? record->star() : 0;
    GameEventMgr& events = GameEventMgr::inst();
    SaveTransaction::Run([&] {
        if (record) {
            record->Change([&](LevelInst& row) {
                row.star = std::max(best, star);
                // A win restarts the cooldown even when it does not beat the best star; a result
                // of 0 leaves the old time in place.
                if (star > 0) row.nextPlayTime = CooldownEnd(*level);
            });
        } else {
            AddNew(level, star, type);
        }
        // A first record raises the event whatever its star; later ones need an improvement, so 1
        // to 3 raises it and 3 to 2 does not.
        if (!record || best < star)
            events.TriggerGameEvent(EGameEvent::PassLevel, {level->name(), type, best, star});
        if (level->levelType() == kUnifyMode && IsLastUnifyLevel(level->diff(), record)) {
            events.TriggerGameEvent(EGameEvent::UnifyEnd, {level->diff()});
        }
    });
}

void LevelInstInfo::AddNew(const Level& level, int star, eInstanceLevelType type) {
    LevelInst row;
    row.name = ConvertLevelName(level->name(), type);
    row.mode = base::EnumName(type);
    row.star = star;
    row.nextPlayTime = star > 0 ? CooldownEnd(*level) : 0;
    Add(row);
}

int64_t LevelInstInfo::GetCooldownLeftTime(const Level& level, eInstanceLevelType type) {
    const Ptr record = getInstInfo(level->name(), type);
    // An elapsed cooldown would come out negative and is raised to 0, which GetCost takes as free.
    return record ? std::max<int64_t>(0, record->getLongVal("nextPlayTime") - CoreTools::now()) : 0;
}

int LevelInstInfo::GetCost(const Level& level, eInstanceLevelType type) {
    const int64_t left = GetCooldownLeftTime(level, type);
    if (left == 0) return 0;
    // Every started or exactly completed block of 600 seconds counts: 1 second costs 1, 600 cost 2
    // and 1500 cost 3. The limit is applied before the 1 is added, so the highest cost is 800.
    return std::min(base::TruncateToInt(static_cast<float>(left) / kCooldownSecondsPerBaozi),
                    kHighestSkipCost - 1) +
           1;
}

bool LevelInstInfo::ResetCooldown(const Level& level, eInstanceLevelType type) {
    const Ptr record = getInstInfo(level->name(), type);
    if (!record) return false;
    return SaveTransaction::Run([&] {
        // The cost is worked out before the time is cleared, since it depends on that time. A cost
        // of 0 skips the payment, because RemoveBaozi refuses an amount of 0.
        const int cost = GetCost(level, type);
        if (cost > 0 && !ItemInstInfo::RemoveBaozi(cost)) return false;
        record->Change([](LevelInst& row) { row.nextPlayTime = 0; });
        return true;
    });
}

int LevelInstInfo::unifyLevelCountByDiff(eDiff diff) {
    switch (diff) {
        case eDiff::normal: return 8;
        case eDiff::hard: return 12;
        case eDiff::nightmare: return 16;
        default: return 0;
    }
}

std::vector<LevelInstInfo::Ptr> LevelInstInfo::getUnifyLevels(eDiff diff) {
    // A stamp of 0 means that no run was drawn yet. If the content has too few levels the stamp
    // stays 0, and the next call tries again.
    if (ConfigInstInfo::NextUnifyLevelPlayTime(diff) == 0) ResetUnifyLevel(diff, true);
    return StoredUnifyRun(diff);
}

std::vector<LevelInstInfo::Ptr> LevelInstInfo::StoredUnifyRun(eDiff diff) {
    std::vector<Ptr> run = datas().Where([&](const LevelInstInfo& record) {
        // Records whose level has left the content are dropped here, which lets the sort below and
        // DeleteUnifyRun use levelInfo() without a null check.
        const Level level = record.mode() == kUnifyMode ? record.levelInfo() : nullptr;
        return level && level->diff() == diff;
    });
    std::ranges::sort(run, {}, [](const Ptr& record) {
        return std::pair(record->levelInfo()->sectionId(), record->stage());
    });
    return run;
}

int LevelInstInfo::getUnifyCurStage(eDiff diff) {
    int stage = 0;
    // With stages 1 to 3 won the answer is 3. Going through getUnifyLevels means that this query
    // may draw the first run.
    for (const Ptr& record : getUnifyLevels(diff)) {
        if (record->star() > 0) stage = std::max(stage, record->stage());
    }
    return stage;
}

bool LevelInstInfo::IsLastUnifyLevel(eDiff diff, const Ptr& record) {
    // The test for a stage above 0 matters for a difficulty without runs: its length is 0, which
    // would equal the stage of a record from another mode.
    return record && record->stage() > 0 && record->stage() == unifyLevelCountByDiff(diff);
}

bool LevelInstInfo::CanPlayUnifyLevel(const Ptr& record, const Ptr& previous) {
    const Level level = record ? record->levelInfo() : nullptr;
    if (!level) return false;
    // A level with no predecessor opens the run and depends on story progress instead of an
    // earlier win.
    return previous ? previous->star() > 0 : SystemLevelInfo::IsStoryModePassAnyOneCamp(level->diff());
}

bool LevelInstInfo::CanResetUnfiyLevel(eDiff diff) {
    const std::optional<base::DateTime> now = TavrinClientManager::instance()->GetServerLocalTime();
    // An unknown server time refuses the reset rather than falling back on the device clock.
    return now && CoreTools::DateTime2Seconds(*now) >= ConfigInstInfo::NextUnifyLevelPlayTime(diff);
}

// Draws a new run and stamps when it may next be replaced. A replacement at 15:00 allows another
// from 00:00 the next day; a first draw is stamped 00:00 of the same day, which has already
// passed.
void LevelInstInfo::ResetUnifyLevel(eDiff diff, bool firstTime) {
    const std::optional<base::DateTime> now = TavrinClientManager::instance()->GetServerLocalTime();
    // A first draw may go ahead on the device clock, but a replacement needs the server's time.
    if (!now && !firstTime) return;
    // Drawn before anything is deleted, so too small a pool leaves the old run as it was.
    const LevelInfo::List levels = DrawUnifyLevels(diff);
    if (levels.empty())
        return DebugManager::LogError("too few unify levels of difficulty " + base::EnumName(diff));

    // The first run may be replaced at once, and later ones from the next day.
    const base::DateTime nextReset = now.value_or(engine::Clock::Now()).Date().AddDays(firstTime ? 0 : 1);
    SaveTransaction::Run([&] {
        // The old run goes first, because a newly drawn level may have the same record name as an
        // old one.
        DeleteUnifyRun(diff);
        AddUnifyRun(levels);
        ConfigInstInfo::setConfig(ConfigInstInfo::getUnifyLevelResetConfig(diff),
                                  std::to_string(CoreTools::DateTime2Seconds(nextReset)));
    });
}

void LevelInstInfo::DeleteUnifyRun(eDiff diff) {
    constexpr auto kAwardType = AwardInstInfo::eAwardType::unify;
    // Reads the stored run directly: getUnifyLevels could find the stamp at 0 and call
    // ResetUnifyLevel, which leads back here.
    const std::vector<Ptr> run = StoredUnifyRun(diff);
    if (const auto deck = HeroGroupInstInfo::byName(HeroGroupInstInfo::getUnifyLevelGroup(diff)))
        deck->Delete();
    // The award is found through the chapter of the run's first level, so this has to happen
    // before the records are removed.
    if (!run.empty()) {
        const auto award = ChapterAwardInfo::getAwardInfo(kUnifyCamp, run.front()->levelInfo()->chapterId());
        if (award) AwardInstInfo::Delete(award->name(), kAwardType);
    }
    ConfigInstInfo::clearAward(kAwardType, diff, kUnifyCamp);
    for (const Ptr& record : run) {
        record->Remove();
        engine::Log::Info(fmt::format("Delete level, name:{},id:{}", record->name(), record->id()));
    }
}

void LevelInstInfo::AddUnifyRun(const std::vector<Level>& levels) {
    // One row is reused for the whole run: mode and star stay the same, while name and stage
    // change before each Add.
    LevelInst row;
    row.mode = kUnifyMode;
    row.star = kNotPlayed;
    for (const Level& level : levels) {
        row.name = level->name();
        ++row.stage;
        Add(row);
        engine::Log::Info("Add level, name:" + row.name);
    }
}

}  // namespace Tavrin
