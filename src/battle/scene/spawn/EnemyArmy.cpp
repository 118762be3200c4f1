/*
 * Builds the enemy's stock of units from a spawner row and draws marching groups from it. The
 * constructor resolves names to rows and drops groups that the stock could not fill. DrawGroups
 * then picks group kinds at random and fills their jobs one by one from heroes and monsters alike.
 * A drawn hero leaves heros_ until ReturnHero puts him back, while monsters can be drawn again and
 * again.
 */
#include "battle/scene/spawn/EnemyArmy.h"

#include <algorithm>

#include "base/Text.h"
#include "core/DebugManager.h"
#include "data/records/spawn/GroupInfo.h"
#include "data/records/spawn/TavrinSpawnerInfo.h"
#include "data/records/unit/MonsterInfo.h"
#include "engine/time/Random.h"

namespace Tavrin {
namespace {

// The list must not be empty, as the result is dereferenced by the callers.
template <class List>
auto DrawFrom(List& list) {
    return list.begin() + engine::Random::Range(0, static_cast<int>(list.size()));
}

void AddUnit(EnemyArmy::Units& units, const std::string& name) {
    if (auto row = MonsterInfo::datasByName()[name]) {
        units.push_back(std::move(row));
    } else {
        DebugManager::LogError("TavrinSpawner names no Monster row: " + name);
    }
}

auto CountOfJob(const EnemyArmy::Units& units, const std::string& job) {
    return std::ranges::count_if(units, [&](const auto& unit) { return unit->job() == job; });
}

}  // namespace

EnemyArmy::EnemyArmy(const TavrinSpawnerInfo& row) {
    for (const std::string& entry : base::SplitNonEmpty(row.heros(), '#')) {
        // The further names are the hero's companions, who do not march.
        const std::vector<std::string> names = base::SplitNonEmpty(entry, '_');
        // From "a_b#c" the heroes are a and c.
        if (!names.empty()) AddUnit(heros_, names.front());
    }
    for (const std::string& name : base::SplitNonEmpty(row.monsters(), '#')) AddUnit(monsters_, name);
    for (const std::string& name : base::SplitNonEmpty(row.groups(), '#')) {
        const auto group = GroupInfo::byName()[name];
        if (!group) DebugManager::LogError("no Group row named " + name);
        if (group && CanFill(*group)) groups_.push_back(group);
    }
}

bool EnemyArmy::CanFill(const GroupInfo& group) const {
    for (const auto& [job, needed] : group.jobsCount()) {
        // One monster of a job is enough for any number of places, since it can be drawn
        // repeatedly; heroes must cover the number themselves. A job needing 2 with no monster and
        // one hero fails.
        if (CountOfJob(monsters_, job) == 0 && CountOfJob(heros_, job) < needed) return false;
    }
    return true;
}

std::vector<EnemyArmy::Group> EnemyArmy::DrawGroups(int count) {
    // Shared by all groups of this attack, so a hero drawn for the first group is no longer a
    // candidate for the second.
    UnitsByJob candidates;
    for (const auto& monster : monsters_) candidates[monster->job()].push_back(monster);
    for (const auto& hero : heros_) candidates[hero->job()].push_back(hero);

    std::vector<Group> drawn;
    while (std::ssize(drawn) < count) drawn.push_back(Fill(**DrawFrom(groups_), candidates));
    return drawn;
}

EnemyArmy::Group EnemyArmy::Fill(const GroupInfo& kind, UnitsByJob& candidates) {
    Group group;
    for (const std::string& job : kind.jobs()) {
        Units& ofJob = candidates[job];
        if (ofJob.empty()) {
            // Its heroes are all away, so the group is one unit short.
            DebugManager::LogWarning("cannot find monster for job:" + job);
            continue;
        }

        const auto unit = DrawFrom(ofJob);
        group.units.push_back(*unit);
        group.cost += (*unit)->fei();
        const auto hero = std::ranges::find(heros_, (*unit)->name(), &AvatarInfo::name);
        if (hero == heros_.end()) continue;
        heros_.erase(hero);
        // Comes after the last use of the iterator, which the erasure invalidates.
        ofJob.erase(unit);
        group.hasHero = true;
    }
    return group;
}

}  // namespace Tavrin
