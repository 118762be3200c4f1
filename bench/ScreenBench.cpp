#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string>

#include "drive/Commands.h"
#include "drive/Gestures.h"
#include "drive/Script.h"
#include "drive/Sight.h"
#include "drive/VirtualGame.h"
#include "engine/display/Window.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "ui/framework/UIManager.h"

// How long a player waits: the real game, with every frame drawn as its window would draw it.
namespace Tavrin {
namespace {

using engine::Screen;
using Clock = std::chrono::steady_clock;

constexpr int kPatienceFrames = 36 * 60;
// A list or a picture that a screen fills in after its first frame still belongs to its opening.
constexpr int kSettlingFrames = 2;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

class DrawnGame {
public:
    DrawnGame() : game_({.seed = 1, .now = base::DateTime(2026, 1, 3, 12, 0, 0)}) {}
    ~DrawnGame() { game_.Stop(); }

    // One frame, drawn. Gives its wall time, or the frame's share of a second where the game's frame cap
    // would have waited for longer.
    double PacedFrame() {
        const Clock::time_point start = Clock::now();
        Frame();
        return std::max(SecondsSince(start), 1.0 / engine::Time::TargetFrameRate());
    }

    void Frame() {
        game_.Step();
        window_.DrawScene();
        window_.AwaitDrawing();
    }

    // Paced seconds until the target shows.
    double Until(const std::string& target) {
        double seconds = 0;
        for (int frame = 0; drive::LookFor(target).empty(); ++frame) {
            if (frame == kPatienceFrames) throw std::runtime_error(target + " never showed");
            seconds += PacedFrame();
        }
        return seconds;
    }

    void Run(const std::string& script) { drive::RunScript(game_, drive::ReadScript(script)); }
    void Restart() { game_.Restart(); }

    // Wall seconds from a click on the button until what it opens shows and has settled.
    double Open(const std::string& button, const std::string& shows) {
        const std::vector<drive::Sighting> seen = drive::LookFor(button);
        if (seen.empty()) throw std::runtime_error(button + " does not show");
        // What shows already has been drawn before.
        for (int frame = 0; frame < kSettlingFrames; ++frame) Frame();
        const Clock::time_point start = Clock::now();
        drive::Click(game_, drive::PressPoint(seen.front()).value());
        Until(shows);
        for (int frame = 0; frame < kSettlingFrames; ++frame) Frame();
        return SecondsSince(start);
    }

private:
    drive::VirtualGame game_;
    engine::Window window_ = engine::Window::Offscreen(Screen::kDesignWidth, Screen::kDesignHeight);
};

// From nothing to the logo on the screen; then, once the logo's fixed wait is over, to the login screen. The
// second is on the game's own clock of 36 frames a second. A first start also installs the tables, one a
// frame; a second start finds them in place.
void StartUp(benchmark::State& state) {
    const bool again = state.range(0) == 1;
    state.SetLabel(again ? "again" : "first");
    double logo = 0;
    double login = 0;
    for (auto _ : state) {
        std::optional<DrawnGame> game;
        if (again) {
            state.PauseTiming();
            game.emplace();
            game->Run(TAVRIN_BENCH_DIR "/to-home.play");
            state.ResumeTiming();
        }
        const Clock::time_point start = Clock::now();
        if (again) {
            game->Restart();
        } else {
            game.emplace();
        }
        game->Until("LogoPanel/log");
        logo = SecondsSince(start);
        game->Until("LogoPanel/loading");
        login = game->Until("LoginPanel/Choices");
        state.SetIterationTime(logo + login);
    }
    state.counters["logoSeconds"] = logo;
    state.counters["loginSeconds"] = login;
}
BENCHMARK(StartUp)->Arg(0)->Arg(1)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

struct Entry {
    const char* button;
    const char* shows;
};

// The home screen's entries, and what shows once each has opened.
constexpr std::array kHomeEntries = {
    Entry{"goBtnStoryLevel", "StoryLevelPanel/map"}, Entry{"goBtnCards", "CardsPanel"},
    Entry{"goBtnFormation", "FormationPanel"},       Entry{"goBtnShop", "ShopPanel"},
    Entry{"goBtnHeroShop", "HeroShopPanel"},         Entry{"goBtnPackage", "PackagePanel"},
    Entry{"goBtnAchievement", "AchievementPanel"},   Entry{"goBtnGuide", "GuidePanel"},
    Entry{"goBtnFreeLevel", "FreeLevelPanel"},       Entry{"goBtnUnifyLevel", "UnifyLevelPanel"},
};

// One click on the home screen of a new game, until its screen shows and has settled.
void OpenScreen(benchmark::State& state) {
    const Entry& entry = kHomeEntries.at(state.range(0));
    state.SetLabel(entry.shows);
    for (auto _ : state) {
        DrawnGame game;
        game.Run(TAVRIN_BENCH_DIR "/to-home.play");
        state.SetIterationTime(game.Open(entry.button, entry.shows));
    }
}
BENCHMARK(OpenScreen)
    ->DenseRange(0, kHomeEntries.size() - 1)
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The heaviest opening of all: a battle, with its field, its units and the hand.
void OpenBattle(benchmark::State& state) {
    for (auto _ : state) {
        DrawnGame game;
        game.Run(TAVRIN_BENCH_DIR "/to-home.play");
        game.Run(TAVRIN_BENCH_DIR "/../tests/play/steps/first-chapter.play");
        state.SetIterationTime(game.Open("StartLevelBtn", "CombatPanel"));
    }
}
BENCHMARK(OpenBattle)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tavrin
