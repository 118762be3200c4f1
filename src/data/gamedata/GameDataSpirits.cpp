/*
 * Answers lookups for spirits, their magic suits and formulas, and for totems and runes. Most
 * getters read a table directly, while suit lookups are cached at first use under a key made by
 * SuitKey. The two formula getters read nothing but caches, which BuildFormulaCaches fills from
 * the formula table when OnLoadFinish calls it; before that they find nothing.
 */
#include <algorithm>

#include "base/Numbers.h"
#include "data/gamedata/GameDataManager.h"
#include "data/gamedata/Miss.h"

namespace Tavrin {
namespace {

using base::Json;
using Row = ConfigTable::Row;
using Rows = ConfigTable::Rows;

// These count numbered columns: "magic1Id" to "magic6Id" in a suit, "spirit1Name" to "spirit5Name"
// in a formula.
constexpr int kMagicsPerSuit = 6;
constexpr int kSpiritsPerFormula = 5;

// The dashes keep neighbouring numbers apart: quality 1 with level 23 gives "7-1-23" for spirit
// "7", and quality 12 with level 3 gives "7-12-3".
std::string SuitKey(std::string_view spiritId, int quality, int qualityLevel) {
    return fmt::format("{}-{}-{}", spiritId, quality, qualityLevel);
}

}  // namespace

Row GameDataManager::GetSpiritData(Text name) {
    // An empty name counts as no spirit asked for and is not logged.
    return name.empty() ? Row()
                        : OrWarn(Table(eConfigFile::Spirit).ByName(name), "No Spirit data : name {}", name);
}

Row GameDataManager::GetSpiritDataById(int id) {
    return OrWarn(Table(eConfigFile::Spirit).ById(id), "No Spirit data : id {}", id);
}

// The text is read as a decimal number; one that is none is reported as written.
Row GameDataManager::GetSpiritDataById(Text id) {
    const std::optional<int> number = base::ParseInt(id);
    return number ? GetSpiritDataById(*number) : OrWarn(Row(), "No Spirit data : id {}", id);
}

Json GameDataManager::GetSpiritArray() {
    return Table(eConfigFile::Spirit).Array();
}

Rows GameDataManager::GetSpiritDataListByCanSummon() {
    return Table(eConfigFile::Spirit).Where({{"canSummon", 1}});
}

Row GameDataManager::GetSpiritAttributeByLevel(int level) {
    return OrWarn(Table(eConfigFile::SpiritAttr).First({{"level", level}}), "No Spirit attr : level {}",
                  level);
}

std::map<int, int> GameDataManager::GetSpiritLevelNeedExp() {
    std::map<int, int> needed;
    for (const Row& row : Table(eConfigFile::SpiritAttr).All())
        needed.emplace(row["level"].AsInt(), row["exp"].AsInt());
    return needed;
}

Row GameDataManager::GetSpiritDisciplineDataByDiscipline(int discipline) {
    return Table(eConfigFile::SpiritDiscipline).First({{"discipline", discipline}});
}

Row GameDataManager::GetSpiritMagicSuitData(Text spiritId, int quality, int qualityLevel) {
    const std::string key = SuitKey(spiritId, quality, qualityLevel);
    Row& row = cacheSpiritMagicSuitDict_[key];
    // A miss leaves an empty row in the cache, so the next call searches the table again and can
    // still succeed once it is loaded.
    if (!row) {
        row = Table(eConfigFile::SpiritMagicSuit)
                  .First({{"spiritId", spiritId}, {"quality", quality}, {"qualityLevel", qualityLevel}});
    }
    return OrError(row, "No spirit magic suit data : {0}", key);
}

const std::vector<int>& GameDataManager::GetSpiritMagicSuitAllData(Text spiritId, int quality,
                                                                   int qualityLevel) {
    const auto [entry, isNew] =
        cacheSpiritMagicSuitAllDict_.try_emplace(SuitKey(spiritId, quality, qualityLevel));
    std::vector<int>& magics = entry->second;
    // Unlike the single suit above, the first answer is final here: a list that came out empty,
    // even because the table was not loaded yet, is never built again.
    if (!isNew) return magics;
    for (const Row& suit : Table(eConfigFile::SpiritMagicSuit).Where({{"spiritId", spiritId}})) {
        const std::pair rank(suit["quality"].AsInt(), suit["qualityLevel"].AsInt());
        // Pairs compare by quality first, then by level. For quality 3, level 2, the suits (2, 5)
        // and (3, 1) count, which makes 12 ids, while (3, 2) itself and (4, 0) are skipped.
        if (rank >= std::pair(quality, qualityLevel)) continue;
        for (int n = 1; n <= kMagicsPerSuit; ++n) magics.push_back(suit[fmt::format("magic{}Id", n)].AsInt());
    }
    return magics;
}

Row GameDataManager::GetSpiritMagicData(int id) {
    return OrError(Table(eConfigFile::SpiritMagic).IndexedById(id), "No Magic data, id : {}", id);
}

Row GameDataManager::GetSpiritMagicDataByName(Text name) {
    return OrError(Table(eConfigFile::SpiritMagic).IndexedByName(name), "No Magic data, name : {}", name);
}

Row GameDataManager::GetSpiritFormulaData(int id) {
    return OrWarn(Table(eConfigFile::SpiritFormula).ById(id), "No spirit formula data : id {}", id);
}

// This pointer, like that of GetSpiritFormulaList, leads into a cache that BuildFormulaCaches
// clears, so don't keep it across a finished load.
const std::vector<std::string>* GameDataManager::GetSpiritFormulaNameList(int id) {
    return cacheSpiritFormula2_.Find(id);
}

const std::vector<int>* GameDataManager::GetSpiritFormulaList(const std::string& spirit) {
    return cacheSpiritFormula1_.Find(spirit);
}

Row GameDataManager::GetTotemData(Text id) {
    const ConfigTable& totems = Table(eConfigFile::Totem);
    const std::optional<int> number = base::ParseInt(id);
    const Row indexed = number ? totems.IndexedById(*number) : Row();
    // An id that is no number, or is not in the index, is compared with the "id" column as text.
    return indexed ? indexed : totems.First({{"id", id}});
}

Row GameDataManager::GetRuneDataById(int id) {
    return Table(eConfigFile::Rune).ById(id);
}

Row GameDataManager::GetRuneDataByName(Text name) {
    return Table(eConfigFile::Rune).ByName(name);
}

Row GameDataManager::GetRuneSuitDataById(int id) {
    return Table(eConfigFile::RuneSuit).ById(id);
}

Row GameDataManager::GetRuneSlotData(Text element, int index) {
    return Table(eConfigFile::RuneSlot).First({{"fiveElement", element}, {"idx", index}});
}

// Of two formulas with one id, the first is kept.
void GameDataManager::BuildFormulaCaches() {
    // Both must be emptied first, since an id that is still present would be skipped below.
    cacheSpiritFormula1_.clear();
    cacheSpiritFormula2_.clear();
    for (const Row& formula : Table(eConfigFile::SpiritFormula).All()) {
        const int id = formula["id"].AsInt();
        // The insertion doubles as the test for a repeated id. It also gives a formula without
        // spirits an empty list, so that its lookup is not null.
        if (!formula || !cacheSpiritFormula2_.try_emplace(id).second) continue;
        for (int n = 1; n <= kSpiritsPerFormula; ++n) {
            const std::string spirit = formula[fmt::format("spirit{0}Name", n)].AsString();
            // Goes on instead of stopping, so a blank column may stand between filled ones.
            if (spirit.empty()) continue;
            cacheSpiritFormula2_[id].push_back(spirit);
            std::vector<int>& formulas = cacheSpiritFormula1_[spirit];
            // A spirit named twice in a formula stays twice in the formula's list but gets the id
            // once: formula 7 with A, B, A stores A, B, A under 7, and a single 7 under A.
            if (std::ranges::find(formulas, id) == formulas.end()) formulas.push_back(id);
        }
    }
}

}  // namespace Tavrin
