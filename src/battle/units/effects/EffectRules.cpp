/*
 * Turns the text cells of an effect's row into EffectRules, which the effects made from that row
 * share. A cell that cannot be read does not stop the rest: a bad random delay is logged and
 * leaves the delay at 0, and a bad follow-up is kept as text, to be reported when an effect ends.
 */
#include "battle/units/effects/EffectRules.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "battle/scene/level/PvPRandom.h"
#include "core/DebugManager.h"
#include "data/records/skill/SkillEffectInfo.h"

namespace Tavrin {
namespace {

constexpr int kDelayStream = 6;

EffectRules::Mutex MutexOf(const std::string& cell) {
    using enum EffectRules::Mutex;
    if (cell.empty()) return None;
    // The comparison is exact, so any other filled cell, even "Override" with a capital, gives
    // Stack.
    return cell == "override" ? Override : cell == "abandon" ? Abandon : Stack;
}

// Uses the first `open` and the first `close`. In "random(2,5)" they are at 6 and 8 for the lower
// bound, so the one character at 7 gives 2. A missing `open` is npos, the largest size_t, which
// the test start >= end also catches.
std::optional<int> IntegerBetween(const std::string& text, char open, char close) {
    const size_t start = text.find(open);
    const size_t end = text.find(close);
    if (end == std::string::npos || start >= end) return std::nullopt;
    return base::ParseInt(std::string_view(text).substr(start + 1, end - start - 1));
}

// Seconds, or "random(a,b)".
void ReadDelay(const SkillEffectInfo& row, EffectRules& rules) {
    const std::string& cell = row.delayTime();
    if (!cell.starts_with("random")) {
        rules.delay = row.getFloatVal("delayTime");
        return;
    }
    const std::optional<int> low = IntegerBetween(cell, '(', ',');
    const std::optional<int> high = IntegerBetween(cell, ',', ')');
    if (!low || !high) return DebugManager::LogError("delayTime of " + row.name() + " is incorrect: " + cell);
    rules.delay = static_cast<float>(*low);
    rules.delayBound = static_cast<float>(*high);
}

// "owner:a|b#caster:c"
std::vector<EffectRules::FollowUp> ReadFollowUps(const std::string& cell) {
    std::vector<EffectRules::FollowUp> followUps;
    if (cell.empty()) return followUps;
    for (const std::string& entry : base::Split(cell, '#')) {
        const std::vector<std::string> parts = base::Split(entry, ':');
        if (parts.size() == 2) {
            // A first word other than "owner" means the caster. An entry needs exactly one colon:
            // "owner:a:b" splits into three parts and is kept as malformed.
            followUps.push_back({.onOwner = parts[0] == "owner", .effectNames = base::Split(parts[1], '|')});
        } else {
            followUps.push_back({.malformed = entry});
        }
    }
    return followUps;
}

EffectRules ReadRules(const SkillEffectInfo& row) {
    EffectRules rules;
    rules.factionAssist = base::Split(row.getStrVal("factionAssist"), '#');
    rules.mutex = MutexOf(row.mutex());
    rules.mutexGroup = row.mutexGroup();
    rules.state = base::ParseEnum<SkillStateInfo::eState>(row.getStrVal("skillState"));
    rules.rate = row.rate();
    rules.interval = row.intervalTime();
    rules.duration = EffectExpression(row.durTime());
    ReadDelay(row, rules);
    rules.followUps = ReadFollowUps(row.getStrVal("endCreateNewEffect"));
    return rules;
}

}  // namespace

// SkillEffectBase keeps the address of this result, so it has to live as long as the effects made
// from the row.
const EffectRules& EffectRules::Of(const SkillEffectInfo& row) {
    return row.parsedOnce([&] { return ReadRules(row); });
}

float EffectRules::DrawDelay() const {
    // A fixed delay draws nothing and so leaves the shared stream where it was.
    return delayBound ? PvPRandomList::GetInst(kDelayStream).Range(delay, *delayBound) : delay;
}

}  // namespace Tavrin
