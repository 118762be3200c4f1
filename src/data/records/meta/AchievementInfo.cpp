/*
 * Sorts the achievement table into the rows a new player starts with and the rows that follow
 * another task, and reads award cells as items. Both lookups share one Origins object, built from
 * the whole table, so each row is sorted once for the two of them.
 */
#include "data/records/meta/AchievementInfo.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "core/DebugManager.h"

namespace Tavrin {
namespace {

// The achievements, sorted by how they come into being.
struct Origins {
    Origins() {
        for (const auto& achievement : AchievementInfo::datas().All()) Add(achievement);
    }

    // A row whose condition cell names neither origin goes into no map and causes no error,
    // because the parsed value is then empty and equals neither case.
    void Add(const std::shared_ptr<AchievementInfo>& achievement) {
        const auto origin = achievement->eGenerateConditionType();
        if (origin == ETaskGenerateConditionType::PlayerInit) {
            onPlayerInit.emplace(achievement->taskId(), achievement);
        } else if (origin == ETaskGenerateConditionType::TaskComplete) {
            if (const std::optional<int> prerequisite =
                    base::ParseInt(achievement->GenerateConditionParam())) {
                // The outer key is the task to finish, the inner one the new task: row 12 with
                // parameter 5 lands in onTaskComplete[5] under 12.
                onTaskComplete[*prerequisite].emplace(achievement->taskId(), achievement);
            } else {
                DebugManager::LogError(
                    fmt::format("achievement {} names no task to follow", achievement->taskId()));
            }
        }
    }

    AchievementInfo::ByTaskId onPlayerInit;
    base::OrderedMap<int, AchievementInfo::ByTaskId> onTaskComplete;
};

}  // namespace

const AchievementInfo::ByTaskId& AchievementInfo::dicAchievementInfoGenerateOnPlayerInit() {
    return base::FirstUse<Origins>().onPlayerInit;
}

const base::OrderedMap<int, AchievementInfo::ByTaskId>&
AchievementInfo::dicAchievementInfoGenerateOnTaskComplete() {
    return base::FirstUse<Origins>().onTaskComplete;
}

const std::optional<items>& AchievementInfo::awardItems() const {
    return parsedOnce([this]() -> std::optional<items> {
        // The brace tells JSON from a hero's name, which must not reach the parser.
        if (!base::Contains(award(), "{")) return std::nullopt;
        items given = items::CreateFromJSON(award());
        // An item without a name is reported but still returned.
        if (given.itemName.empty()) DebugManager::LogError("achievement award names no item: " + award());
        return given;
    });
}

}  // namespace Tavrin
