// The reads that a battle makes for every unit in every target scan.

#include <benchmark/benchmark.h>

#include "base/Json.h"
#include "data/records/attr/Expression.h"
#include "data/records/skill/SkillInfo.h"
#include "data/records/unit/MonsterInfo.h"
#include "data/store/XlsxTable.h"

namespace Tavrin {
namespace {

// Builds a record over a single JSON row by way of a one-row table, so the benchmarks need none of
// the game's tables.
template <class Info>
Info ViewOf(const char* row) {
    Info view;
    view.init(XlsxTable("Bench", base::Json::Array({base::Json::Parse(row)})).get(0));
    return view;
}

constexpr char kUnit[] = R"({"name": "archer", "job": "gong", "subType": "yx", "size": 20, "air": 0})";

// The record is made before the loop, so only the column read is timed.
void ReadColumn(benchmark::State& state) {
    const auto unit = ViewOf<MonsterInfo>(kUnit);
    for (auto _ : state) benchmark::DoNotOptimize(unit.size());
}
BENCHMARK(ReadColumn);

// The unit's job, gong, is in neither part of the rule, so no match can end the check early.
void ApplyTargetRule(benchmark::State& state) {
    const auto unit = ViewOf<MonsterInfo>(kUnit);
    const auto skill = ViewOf<SkillInfo>(R"({"excludeJob": "qi#wen"})");
    for (auto _ : state) benchmark::DoNotOptimize(SkillInfo::IsTargetExclude(&unit, &skill, nullptr));
}
BENCHMARK(ApplyTargetRule);

// The stub gives 212.5 for whatever attribute is asked, so the text stands for 212.5 * 1.5 + 100 =
// 418.75. Substitution and evaluation are both repeated in each iteration.
void EvaluateDamage(benchmark::State& state) {
    const auto attribute = [](std::string_view, std::string_view) { return 212.5f; };
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            Expression::Evaluate(Expression::ReplaceVariables("caster_atk*1.5+100", attribute)));
    }
}
BENCHMARK(EvaluateDamage);

}  // namespace
}  // namespace Tavrin
