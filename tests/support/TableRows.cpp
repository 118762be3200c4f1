/*
 * Builds the static tables that the tests run on. Each way of adding rows ends in Append, which
 * extends the rows kept for the table in FixtureRows and registers a new XlsxTable made from the
 * longer list. AddEmptyTables goes the same way with no rows at all.
 */
#include "support/TableRows.h"

#include "base/FirstUse.h"
#include "data/store/LocalizationInfo.h"
#include "data/store/Tables.h"
#include "data/store/XlsxTable.h"

namespace Tavrin::test {
namespace {

constexpr std::string_view kStaticTables[] = {
    "AI",          "Achievement", "ChapterAward", "CombatCoef",   "DropTable",    "EquipAttr",
    "EquipNeed",   "EquipPath",   "Equipment",    "Faction",      "Group",        "GroupSet",
    "Guide",       "Hero",        "HeroAttr",     "HeroLevelUp",  "HeroRankUp",   "HeroShop",
    "Item",        "Level",       "LevelStory",   "Localization", "Monster",      "MonsterAttr",
    "PVEAISelect", "Setting",     "ShopItems",    "Signin",       "Skill",        "SkillEffect",
    "SkillState",  "Spawner",     "SpawnerWave",  "Spirit",       "SummonObject", "TavrinSpawner",
    "Treasure",    "UIPanels",    "UnifyLevel"};

struct FixtureRows {
    std::map<std::string, base::Json> byTable;
};

// A table file cannot be changed, so a longer one takes its place.
void Append(std::string_view table, const std::vector<base::Json>& rows) {
    // FirstUse gives the same FixtureRows from call to call, and the map starts an entry for a
    // table it has not met.
    base::Json& all = base::FirstUse<FixtureRows>().byTable[std::string(table)];
    for (const base::Json& row : rows) all.Add(row);
    // The shorter table goes first, so that its name is free when the longer one is registered.
    Tables::removeTable(table);
    Tables::addTable(std::make_shared<XlsxTable>(table, all));
}

}  // namespace

void AddRows(std::string_view table, std::string_view jsonArray) {
    const base::Json rows = base::Json::Parse(jsonArray);
    // A lone object is refused here, before it can touch the rows already stored.
    if (!rows.IsArray()) throw std::invalid_argument(fmt::format("the rows of {} are no JSON array", table));
    Append(table, rows.Items());
}

void AddRow(std::string_view table, std::initializer_list<base::Json::Member> cells) {
    Append(table, {base::Json::Object(cells)});
}

void AddRow(std::string_view table, std::initializer_list<base::Json::Member> defaults,
            std::initializer_list<base::Json::Member> cells) {
    base::Json row = base::Json::Object(defaults);
    // The cells are set after the defaults and so win: a default cooldown of 1 under a cell of 1.5
    // gives 1.5.
    for (const auto& [column, value] : cells) row.Set(column, value);
    AddRows(table, base::Json::Array({row}).ToString());
}

void AddText(std::string_view key, std::string_view text) {
    base::Json row = base::Json::Object({{"name", key}});
    for (const eLocalLanguage language : base::EnumValues<eLocalLanguage>())
        row.Set(base::EnumName(language), text);
    Append("Localization", {row});
}

void AddEmptyTables() {
    for (const std::string_view table : kStaticTables) {
        // A table that is already registered is passed over, so its rows survive whether they were
        // added before this call or come after it.
        if (!Tables::getTable(table)) Append(table, {});
    }
}

}  // namespace Tavrin::test
