// Reading an update list as the update scene downloads it, sound and damaged.

#include <benchmark/benchmark.h>

#include <string>

#include "assets/QorvAssetBundleUtility.h"

namespace Tavrin {
namespace {

constexpr int kLines = 10'000;

std::string ListOf(const std::string& line) {
    std::string list;
    for (int i = 0; i < kLines; ++i) list += line + "\n";
    return list;
}

void ReadUpdateList(benchmark::State& state, const std::string& line) {
    const std::string list = ListOf(line);
    for (auto _ : state) benchmark::DoNotOptimize(QorvAssetBundleUtility::ParseUpdateInfo(list));
    state.SetItemsProcessed(state.iterations() * kLines);
}
BENCHMARK_CAPTURE(ReadUpdateList, sound,
                  std::string("modify\tAndroid/hero\td41d8cd98f00b204e9800998ecf8427e"))
    ->Unit(benchmark::kMillisecond);
// Each line lacks its path and digest, and is skipped.
BENCHMARK_CAPTURE(ReadUpdateList, malformed, std::string("x"))->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Tavrin
