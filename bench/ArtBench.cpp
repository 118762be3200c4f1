#include <benchmark/benchmark.h>

#include "engine/render/Art.h"

namespace {

// The wait for a backdrop when its screen first opens, on the 1280 by 720 screen.
void RasteriseBackdrop(benchmark::State& state, const char* sprite) {
    const engine::Texture* backdrop = engine::Art::FindSprite(sprite);
    if (!backdrop) return state.SkipWithError("there is no such sprite");
    for (auto _ : state) benchmark::DoNotOptimize(backdrop->Rasterise(1));
}

BENCHMARK_CAPTURE(RasteriseBackdrop, home, "home_day")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(RasteriseBackdrop, map, "camp_map")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(RasteriseBackdrop, battlefield, "field_peach")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
