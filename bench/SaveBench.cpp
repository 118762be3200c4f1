// What a start spends on proving the save whole, on the save of a player who has every card and has played
// every level.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>

#include "data/records/level/LevelEnums.h"
#include "data/records/level/LevelInfo.h"
#include "data/records/unit/HeroInfo.h"
#include "drive/Commands.h"
#include "drive/Script.h"
#include "drive/VirtualGame.h"
#include "player/account/TavrinClientManager.h"
#include "player/records/HeroInstInfo.h"
#include "player/records/LevelInstInfo.h"
#include "player/save/DBManager.h"
#include "player/save/DataService.h"
#include "player/save/SQLiteConnection.h"

namespace Tavrin {
namespace {

constexpr int kAllStars = 3;
constexpr int kTopLevel = 60;

// Made by the game, which then ends: only its data folder stays, so that the benchmarks after these start
// a game of their own.
class LargeSave {
public:
    LargeSave() : game_({.seed = 1, .now = base::DateTime(2026, 1, 3, 12, 0, 0)}) {
        drive::RunScript(game_, drive::ReadScript(TAVRIN_BENCH_DIR "/to-home.play"));
        for (const auto& card : HeroInfo::datas().All()) {
            if (!HeroInstInfo::HasHero(card->name())) HeroInstInfo::AddNew(card->name(), true);
            HeroInstInfo::byName(card->name())->SetLevel(kTopLevel);
        }
        for (const auto& level : LevelInfo::datas().All()) {
            const auto type = base::ParseEnum<eInstanceLevelType>(level->levelType());
            LevelInstInfo::SetLevelStar(level, kAllStars, type.value_or(eInstanceLevelType::story));
        }
        DBManager::CloseDB();
        path_ = DataService::DBFilePath();
        key_ = DataService::GenerateDBKey(TavrinClientManager::instance()->GetAccountKey());
        game_.Stop();
    }

    const std::string& Path() const { return path_; }
    const std::string& Key() const { return key_; }

    void Count(benchmark::State& state) const {
        SQLiteConnection save(path_, key_);
        state.counters["kilobytes"] = static_cast<double>(std::filesystem::file_size(path_)) / 1024;
        state.counters["cards"] = std::stod(save.ExecuteScalar("SELECT count(*) FROM HeroInst"));
        state.counters["levels"] = std::stod(save.ExecuteScalar("SELECT count(*) FROM LevelInst"));
    }

private:
    drive::VirtualGame game_;
    std::string path_;
    std::string key_;
};

LargeSave& Save() {
    static LargeSave save;
    return save;
}

// The check on a connection that has read only the first page, as at a start: the key is derived by then.
void CheckSave(benchmark::State& state) {
    const bool whole = state.range(0) == 1;
    state.SetLabel(whole ? "integrity_check" : "quick_check(1)");
    const char* check = whole ? "PRAGMA integrity_check;" : "PRAGMA quick_check(1);";
    for (auto _ : state) {
        state.PauseTiming();
        std::optional<SQLiteConnection> save(std::in_place, Save().Path(), Save().Key());
        save->UserVersion();
        state.ResumeTiming();
        benchmark::DoNotOptimize(save->ExecuteScalar(check));
        state.PauseTiming();
        save.reset();
        state.ResumeTiming();
    }
    Save().Count(state);
}
BENCHMARK(CheckSave)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The whole open of a start: logs moved aside, the key derived, the check, and the copy for the backups.
void OpenLargeSave(benchmark::State& state) {
    for (auto _ : state) {
        std::optional<DataService> service(std::in_place, Save().Path(), Save().Key());
        state.PauseTiming();
        service.reset();
        state.ResumeTiming();
    }
    Save().Count(state);
}
BENCHMARK(OpenLargeSave)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tavrin
