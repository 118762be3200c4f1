/*
 * Builds the enemies of a lane battle from a level's row. A monster's look and skills come from
 * its own record, its AI from the spawner row, and its star, level and quality from a strength row
 * that depends on the current mode. Strength cells may be ranges, so two descriptors of the same
 * monster can differ. The remaining methods find rows by level name, follow the row to its group
 * set and turn rates into whole per cent.
 */
#include "data/records/spawn/TavrinSpawnerInfo.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "battle/units/AvatarInstInfo.h"
#include "core/DebugManager.h"
#include "data/records/attr/MonsterAttrInfo.h"
#include "data/records/battle/FactionInfo.h"
#include "data/records/level/UnifyLevelInfo.h"
#include "data/records/spawn/GroupInfo.h"
#include "data/records/unit/MonsterInfo.h"
#include "data/store/DataIndex.h"
#include "engine/time/Random.h"
#include "player/records/SystemLevelInfo.h"

namespace Tavrin {
namespace {

// The highest suffix that getInfoByEndlessLevelName tries; rows numbered above it are not found.
constexpr int kLastEndlessPart = 98;

// Nothing unless the cell is a number or a range a~b.
std::optional<int> RollStrength(const std::string& cell, bool maxPower) {
    // Without a "~" the front and back are the same piece, so "4" gives 4 for both ends.
    const std::vector<std::string> pieces = base::Split(cell, '~');
    const std::optional<int> low = base::ParseInt(pieces.front());
    const std::optional<int> high = base::ParseInt(pieces.back());
    if (pieces.size() > 2 || !low || !high) return std::nullopt;
    // For "3~5" this gives 5 with maxPower, and otherwise 3 or 4, since the upper end is left out.
    return pieces.size() == 1 || maxPower ? *high : engine::Random::Range(*low, *high);
}

// The row whose "star", "level" and "quality" hold: in the unify mode that of the stage, else the spawner's.
const DataInfo& StrengthRow(const TavrinSpawnerInfo& spawner) {
    const SystemLevelInfo& progress = SystemLevelInfo::self();
    if (progress.CurInstLevelType() != eInstanceLevelType::unify) return spawner;
    // Star, level and quality are all taken from the stage's row, so the spawner's own cells for
    // them are not read in this mode unless the stage is unknown.
    if (const auto stage = UnifyLevelInfo::getInfo(progress.CurDiff, progress.UnifyStage)) return *stage;
    DebugManager::LogError("cannot find unfiy level info for ");
    return spawner;
}

}  // namespace

std::shared_ptr<TavrinSpawnerInfo> TavrinSpawnerInfo::getInfoByLevelName(std::string_view levelName) {
    // Uses an index on the column "levelName", not on the row's name.
    return DataStrIndex<TavrinSpawnerInfo>::Shared("TavrinSpawner", "levelName")[levelName];
}

base::OrderedMap<int, std::shared_ptr<TavrinSpawnerInfo>> TavrinSpawnerInfo::getInfoByEndlessLevelName(
    std::string_view levelName) {
    base::OrderedMap<int, std::shared_ptr<TavrinSpawnerInfo>> parts;
    for (int part = 1; part <= kLastEndlessPart; ++part) {
        // A missing number does not end the search, and later parts keep their own numbers: rows 1
        // and 3 give the keys 1 and 3.
        if (auto row = getInfoByLevelName(fmt::format("{}_{}", levelName, part)))
            parts.emplace(part, std::move(row));
    }
    return parts;
}

std::shared_ptr<AvatarInstInfo> TavrinSpawnerInfo::getAvatarInstInfo(int wayId, const std::string& name,
                                                                     bool maxPower) const {
    if (name.empty()) return nullptr;
    const auto monster = MonsterInfo::datasByName()[name];
    if (!monster) {
        DebugManager::LogError("No monsterInfo found:" + name);
        return nullptr;
    }
    const DataInfo& strength = StrengthRow(*this);
    // A cell that cannot be read is logged and leaves the descriptor's default in place, so one
    // bad cell does not cost the unit.
    const auto roll = [&](Field column, int& value) {
        const std::optional<int> rolled = RollStrength(strength.getStrVal(column), maxPower);
        if (!rolled)
            DebugManager::LogError(
                fmt::format("TavrinSpawner {} set incorrect : {}", column.name, this->name()));
        value = rolled.value_or(value);
    };

    auto avatar = std::make_shared<AvatarInstInfo>();
    avatar->wayId = wayId;
    avatar->name = name;
    avatar->faction = base::EnumName(FactionInfo::eFaction::evil);
    avatar->attInfo = MonsterAttrInfo::byName()[name];
    // The three rolls must come before the skills are set, because those are chosen by the rolled
    // quality and star.
    roll("star", avatar->star);
    roll("level", avatar->level);
    roll("quality", avatar->quality);
    avatar->tab = "monster";
    avatar->ai = ai();
    avatar->scale = monster->scale();
    *avatar->skills = monster->getLevelledSkills(avatar->quality, avatar->star);
    return avatar;
}

std::string TavrinSpawnerInfo::groups() const {
    // The row names its set, and the set holds the group names.
    if (const auto set = GroupSetInfo::byName()[groupSet()]) return set->groups();
    DebugManager::LogError("no GroupSet row named " + groupSet());
    return {};
}

int TavrinSpawnerInfo::Percent(Field field) const {
    // The cell holds a fraction, and what is left after the decimal point is dropped: 0.255 gives
    // 25.
    return base::TruncateToInt(getFloatVal(field) * 100);
}

}  // namespace Tavrin
