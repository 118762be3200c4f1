/*
 * Reads one drop table row into ranges and rates, then rolls against them on request. The
 * constructor fills the dictionaries, adds random picks for exclusive sets and strips exclusives
 * that fail isReqHeroOpen; the rolls are const and leave the table unchanged, so they can be
 * repeated. Apart from the sure items, a name has its count range in one dictionary and its rate
 * in another, so code that adds or removes an entry has to touch both.
 */
#include "battle/units/loot/DropTable.h"

#include "base/Numbers.h"
#include "battle/scene/level/PvPRandom.h"
#include "battle/scene/level/SystemLevel.h"
#include "core/DebugManager.h"
#include "core/GameManager.h"
#include "core/util/Utility.h"
#include "data/records/item/DropTableInfo.h"
#include "data/records/item/EquipmentInfo.h"
#include "engine/time/Random.h"
#include "player/records/TreasureInstInfo.h"

namespace Tavrin {
namespace {

constexpr int kDropStream = 0;
// A draw is 1 to 9999, and an entry drops when the draw is at most its rate.
constexpr int kFullRate = 10000;

int DrawCount(const std::pair<int, int>& range) {
    // The upper bound is left out unless the two are equal: {1, 3} gives 1 or 2, and {2, 2} gives
    // 2.
    return engine::Random::Range(range.first, range.second);
}

int DrawChance() {
    return engine::Random::Range(1, kFullRate);
}

// A bad entry ends its cell; those before it stand.
template <class Parse>
void ReadCell(const std::string& tableName, Parse parse) {
    // std::invalid_argument and std::out_of_range are both logic errors, so they end up in the
    // log; exceptions of other families pass through.
    try {
        parse();
    } catch (const std::logic_error& error) {
        DebugManager::LogError("drop table " + tableName + " is incorrect: " + error.what());
    }
}

}  // namespace

DropTable::DropTable(const std::string& name) {
    if (!name.empty()) info = DropTableInfo::datasByName()[name];
    if (!info) return;
    ReadCell(name, [&] { Utility::String2Infos_5_3(info->items100rate(), Item100RateDict); });
    ReadCell(name, [&] { Utility::String2Infos_5(info->items(), ItemDict, &ItemRateDict); });
    ReadCell(name, [&] { Utility::String2Infos_5(info->treasures(), TreasureDict, &TreasureRateDict); });
    ReadCell(name, [&] { Utility::String2Infos_5(info->exclusives(), ExclusiveDict, &ExclusiveRateDict); });
    Exp = info->exp();
    Energy = info->energy();
    Hero = info->hero();
    if (!info->exclusiveSet().empty()) ReadCell(name, [&] { PickExclusiveSet(); });
    // Has to stay last, so that pieces picked from a set are filtered like those named in the row.
    RemoveUnusableExclusives();
}

void DropTable::PickExclusiveSet() {
    // Copies that shrink with each pick, so that no piece is picked twice.
    std::map<std::string, EquipmentInfo::List> pools = {{"blue", EquipmentInfo::listExclusivesBlue()},
                                                        {"purple", EquipmentInfo::listExclusivesPurple()},
                                                        {"gold", EquipmentInfo::listExclusivesGold()}};
    Utility::Pairs<Utility::IntPair> entries;
    Utility::String2Infos_5_4(info->exclusiveSet(), entries);
    for (const auto& [quality, range] : entries) {
        // Tested with contains, because pools[quality] would insert an empty pool for an unknown
        // quality.
        if (!pools.contains(quality)) {
            DebugManager::LogError("no quality for " + quality);
        } else if (EquipmentInfo::List& pool = pools[quality]; !pool.empty()) {
            const auto picked = pool.begin() + engine::Random::Range(0, static_cast<int>(pool.size()));
            // Replaces the entry if the row already names this piece, and the full rate makes it a
            // sure drop.
            ExclusiveDict[(*picked)->name()] = range;
            ExclusiveRateDict[(*picked)->name()] = kFullRate;
            pool.erase(picked);
        }
    }
}

void DropTable::RemoveUnusableExclusives() {
    for (const std::string& name : ExclusiveDict.Keys()) {
        const auto piece = EquipmentInfo::datasByName()[name];
        if (piece && piece->isReqHeroOpen()) continue;
        ExclusiveDict.erase(name);
        ExclusiveRateDict.erase(name);
    }
}

DropTable::Counts DropTable::doDropItem() const {
    Counts drops;
    for (const auto& [name, range] : ItemDict) {
        // From the shared generator, so that two peers get the same items.
        const int draw = PvPRandomList::GetInst(kDropStream).Range(1, kFullRate);
        if (draw <= ItemRateDict.ValueOr(name)) drops[name] = DrawCount(range);
    }
    // Added, not assigned: an item that came up by chance with 2 and also drops for sure with 1
    // ends at 3.
    for (const auto& [name, range] : Item100RateDict) drops[name] += DrawCount(range);
    return drops;
}

DropTable::Counts DropTable::doDropTreasure() const {
    Counts drops;
    for (const auto& [name, range] : TreasureDict) {
        if (DrawChance() > TreasureRateDict.ValueOr(name) || TreasureInstInfo::IsHaveTreasure(name)) continue;
        drops[name] = DrawCount(range);
    }
    return drops;
}

DropTable::Counts DropTable::doDropExclusive() const {
    // Cuts off the fraction and stays at 1 or more: a pieceRate of 2.7 counts as 2, and 0.5 as 1.
    const int factor = std::max(1, base::TruncateToInt(GameManager::LevelSys().pieceRate));
    Counts drops;
    for (const auto& [name, range] : ExclusiveDict) {
        // A rate of 3000 at factor 2 becomes 6000. Saturating keeps a huge product from wrapping
        // to a negative number, which would stop the drop altogether.
        const int rate = base::SaturatingMul(ExclusiveRateDict.ValueOr(name), factor);
        if (DrawChance() <= rate) drops[name] = DrawCount(range);
    }
    return drops;
}

int DropTable::Count() const {
    // An item listed in both item dictionaries counts twice.
    const size_t kinds =
        ItemDict.size() + Item100RateDict.size() + TreasureDict.size() + ExclusiveDict.size();
    return static_cast<int>(kinds) + (Exp > 0 ? 1 : 0) + (Energy > 0 ? 1 : 0);
}

}  // namespace Tavrin
