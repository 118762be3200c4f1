/*
 * Times a crowded battle from two sides: a whole step of the game, and the drawing of its scene.
 * Both benchmarks build a CrowdedBattle, which plays a script into a fight, adds soldiers to both
 * armies and waits for them to close in, and then step it once an iteration. The drawing benchmark
 * steps with the timer paused, so the simulation stays out of its result.
 */
#include <benchmark/benchmark.h>

#include <array>

#include "battle/units/AvatarBase.h"
#include "battle/units/AvatarManager.h"
#include "battle/units/components/ComponentAttribute.h"
#include "data/records/attr/MonsterAttrInfo.h"
#include "data/records/unit/MonsterInfo.h"
#include "drive/Commands.h"
#include "drive/VirtualGame.h"
#include "engine/render/Screen.h"
#include "engine/time/Random.h"

namespace Tavrin {
namespace {

using engine::Screen;

constexpr int kLanes = 3;
constexpr float kLaneHeight = 3;
constexpr float kClosingSeconds = 4;
// Well inside the level's time.
constexpr int kMeasuredFrames = 1000;

// The real game in its first battle, with two armies at grips whose soldiers cannot fall.
class CrowdedBattle {
public:
    explicit CrowdedBattle(int units) : game_({.seed = 1, .now = base::DateTime(2026, 1, 3)}) {
        drive::RunScript(game_, drive::ReadScript(TAVRIN_BENCH_DIR "/to-battle.play"));
        for (int i = 0; i < units; ++i) Enlist(i);
        game_.Wait(kClosingSeconds);
    }

    ~CrowdedBattle() { game_.Stop(); }
    void Step() { game_.Step(); }

private:
    static void Enlist(int number) {
        // Side, lane and kind repeat every 2, 3 and 5 numbers, which share no factor, so 30
        // soldiers cover each combination once. Number 7 is evil, in lane 2, and a huangjin_gong.
        constexpr std::array kSoldiers = {"huangjin_dao", "huangjin_qiang", "huangjin_gong", "huangjin_qi",
                                          "huangjin_ce"};
        constexpr float kUndying = 1e7f;
        const bool ours = number % 2 == 0;
        const auto row = MonsterInfo::datasByName()[kSoldiers[number % kSoldiers.size()]];

        AvatarInstInfo soldier;
        soldier.wayId = 1 + number % kLanes;
        soldier.faction = ours ? "player" : "evil";
        soldier.attInfo = MonsterAttrInfo::byName()[row->name()];
        *soldier.skills = row->getLevelledSkills(soldier.quality, soldier.star);
        const float x = engine::Random::Range(1.0f, 7.0f) * (ours ? -1 : 1);
        // Lanes 1, 2 and 3 lie at -3, 0 and 3, and each soldier stands up to 1 below its lane's
        // line.
        const float y = (soldier.wayId - 2) * kLaneHeight + engine::Random::Range(-1.0f, 0.0f);
        const auto harden = [=](AvatarBase* unit) {
            // The maximum is raised first, so that hp does not get ahead of it.
            for (const AttrKey key : {AttrKey("hpMax"), AttrKey("hp")})
                unit->GetAttrComponent()->SetAttr(key, kUndying, eAttributeChangeType::init);
        };
        AvatarManager::GetInstance().SpawnAvatar(harden, {x, y, 0}, row, soldier);
    }

    drive::VirtualGame game_;
};

// A whole frame of the game without its drawing.
void BattleFrame(benchmark::State& state) {
    CrowdedBattle battle(static_cast<int>(state.range(0)));
    for (auto _ : state) battle.Step();
}
BENCHMARK(BattleFrame)->Arg(30)->Arg(300)->Iterations(kMeasuredFrames)->Unit(benchmark::kMillisecond);

// The drawing alone, of 60 units with their bars and the hand.
void RenderBattle(benchmark::State& state) {
    CrowdedBattle battle(60);
    engine::Window window = engine::Window::Offscreen(Screen::kDesignWidth, Screen::kDesignHeight);
    // A first picture before the loop keeps one-time drawing costs out of the timing.
    int drawCalls = window.DrawScene();
    for (auto _ : state) {
        state.PauseTiming();
        battle.Step();
        state.ResumeTiming();
        drawCalls = std::max(drawCalls, window.DrawScene());
        window.AwaitDrawing();
    }
    state.counters["drawCalls"] = drawCalls;
}
// Wall time, because the processor time of this thread would leave out a wait for the graphics
// card.
BENCHMARK(RenderBattle)->Iterations(kMeasuredFrames / 4)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tavrin
