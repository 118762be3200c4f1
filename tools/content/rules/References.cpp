// The rules that need only a list: which tables and rows must exist, and what each column names.

#include <fmt/format.h>

#include "Rules.h"
#include "TableChecker.h"
#include "base/Text.h"

namespace Tavrin::Content {
namespace {

// In these lists, tables and columns are joined by "|".

constexpr std::string_view kTables =
    "AI|Achievement|ChapterAward|CombatCoef|DropTable|EquipAttr|EquipNeed|EquipPath|Equipment|Faction|Group|"
    "GroupSet|Guide|Hero|HeroAttr|HeroLevelUp|HeroRankUp|HeroShop|Item|Level|LevelStory|Localization|Monster|"
    "MonsterAttr|PVEAISelect|Setting|ShopItems|Signin|Skill|SkillEffect|SkillState|Spawner|SpawnerWave|"
    "Spirit|"
    "SummonObject|TavrinSpawner|Treasure|UIPanels|UnifyLevel";
// Groups of tables that share one set of names. They can stand wherever a list of tables is
// expected, and a name then counts as found in whichever of them has it.
constexpr std::string_view kUnits = TableChecker::kUnits;
constexpr std::string_view kGoods = TableChecker::kGoods;

// What `names` holds depends on the list: kFixedRows puts row names there, joined by "|", and
// kKeys the one column whose values must be unique.
struct Names {
    std::string_view tables;
    std::string_view names;
};

// The rows that the game asks for by name.
constexpr Names kFixedRows[] = {
    {"AI", "idle|retreat"},
    {"Faction", "player|evil|other"},
    {"Hero", "machao"},
    {"Item",
     "jinbi|baozi|xilianshi|weimap|wumap|jinmap|shinianzhenlu|bainianzhenlu|qiannianzhenlu|wannianzhenlu"},
    {"Monster", "global|zsghost"},
    {"Setting", "healCoef|SweepTicketCost"},
};

// No two rows of the tables of one entry may share a value of its column.
constexpr Names kKeys[] = {
    {kUnits, "name"},        {kGoods, "name"},    {"Achievement", "TaskID"}, {"DropTable", "name"},
    {"Guide", "GuideID"},    {"Level", "name"},   {"Skill", "id"},           {"Skill", "name"},
    {"SkillEffect", "name"}, {"Spawner", "name"}, {"SummonObject", "name"},  {"TavrinSpawner", "levelName"},
};

// Each entry of such a cell starts with the name of a row of `target`.
struct RowReference {
    // Every table is combined with every column. A table may lack some of the columns, since an
    // absent cell has no entries to check.
    std::string_view tables;
    std::string_view columns;
    // May be a group such as kUnits, in which case a row in any of its tables will do.
    std::string_view target;
};

// A reference through "name" demands a partner row: each Hero must have a row of the same name in
// HeroAttr, and each Monster one in MonsterAttr. To check a new column, add it here;
// CheckReferences walks the whole list.
constexpr RowReference kRowReferences[] = {
    {kUnits, "ai", "AI"},
    {kUnits, "faction", "Faction"},
    {kUnits, "initBuff", "SkillEffect"},
    {"Hero|Equipment|Treasure", "skills", "Skill"},
    {"Hero", "name", "HeroAttr"},
    {"Monster", "name", "MonsterAttr"},
    {"Monster", "skills1|skills2|skills3|skills4|skills5", "Skill"},
    {"Faction", "friend|enemy", "Faction"},
    {"Skill", "fireEffectNamesCaster|fireEffectNamesTarget|hitEffectNamesCaster|hitEffectNamesTarget",
     "SkillEffect"},
    {"SkillEffect", "summonObject", "SummonObject"},
    {"SkillEffect", "summon", kUnits},
    {"SummonObject", "skillEffectTarget|skillEffectCaster|skillEffectCasterTick", "SkillEffect"},
    {"Level", "preLevel", "Level"},
    {"Level", "buildingPlayer|buildingMonster", "Spawner"},
    {"Level|UnifyLevel", "normalDrop", "DropTable"},
    {"LevelStory", "levelName", "Level"},
    {"LevelStory", "leftHero|rightHero", kUnits},
    {"Spawner", "avatarNames", kUnits},
    {"Spawner", "faction", "Faction"},
    {"SpawnerWave", "level", "Level"},
    {"SpawnerWave", "spawners", "Spawner"},
    {"TavrinSpawner", "monsters", "Monster"},
    {"TavrinSpawner", "groupSet", "GroupSet"},
    {"GroupSet", "groups", "Group"},
    {"DropTable", "items100rate|items", kGoods},
    {"DropTable", "treasures", "Treasure"},
    {"DropTable", "exclusives", "Equipment"},
    {"DropTable", "hero", "Hero"},
    {"Equipment", "name", "EquipAttr"},
    {"Equipment", "reqHero", "Hero"},
    {"EquipNeed|HeroRankUp", "item1|item2|item3", kGoods},
    {"HeroShop", "name", "Hero"},
    {"HeroShop", "reqLevel", "Level"},
    {"HeroShop|ShopItems|Signin", "moneyType|Unit|itemName", "Item"},
};

// Like RowReference, but the whole entry is the name of an asset. `kind` tells NeedAsset what sort
// of asset to look for.
struct AssetReference {
    std::string_view tables;
    std::string_view columns;
    std::string_view kind;
    // Put in front of the entry as it stands, so it has to end with a slash. It stays empty where
    // the cell already holds the complete name.
    std::string_view folder = {};
};

// With its folder, a mapName of "field" becomes "Prefab/BG/field". Both "icon" and "Icon" are
// listed because the name of a column must match exactly and the tables spell it in two ways.
constexpr AssetReference kAssetReferences[] = {
    {"Hero|Monster|Skill|SkillEffect|ShopItems", "locName|locDesc|describe", "text"},
    {"Item|Equipment|Treasure|Level", "locName|desc|descFunc|getMode", "text"},
    {"Achievement", "Name|desc", "text"},
    {"LevelStory|Guide", "locText|GuideText", "text"},
    {"Hero|Monster|Skill|Item|Equipment|Treasure|Level|ShopItems|Achievement", "icon|Icon", "sprite"},
    {kUnits, "prefab", "template", "Prefab/"},
    {"Level", "mapName", "template", "Prefab/BG/"},
    {"SummonObject", "prefab", "template", "Prefab/SummonObject/"},
    {"SummonObject", "exploreEffectName", "template", "Prefab/Effect/"},
    {"SkillEffect", "sound", "template"},
    {"UIPanels", "Path", "template"},
};

// Calls `visit(row, entry)` for every entry of these columns.
template <class Visit>
void ForEachEntry(TableChecker& check, std::string_view tables, std::string_view columnList, Visit visit) {
    // Splits the columns once and the tables as it goes. The visitor gets the row itself and not a
    // copy, which CheckKeys needs in order to compare addresses.
    const std::vector<std::string> columns = base::Split(columnList, '|');
    for (const std::string& table : base::Split(tables, '|')) {
        for (const SourceRow& row : check.Rows(table)) {
            for (const std::string& column : columns) {
                for (const std::string& entry : Entries(row, column)) visit(row, entry);
            }
        }
    }
}

// Rules that loop over rows find nothing to say about a table that is not there, so the presence
// of each table is tested here by itself.
void CheckFixedNames(TableChecker& check) {
    for (const std::string& table : base::Split(kTables, '|'))
        check.Expect(check.HasTable(table), check.Everything(), "there is no table " + table);
    // Code asks for these rows by name, so no cell refers to them and the lists of references
    // would not notice that one is gone.
    for (const auto& [table, names] : kFixedRows) {
        for (const std::string& name : base::Split(names, '|'))
            check.NeedRow(check.Everything(), table, name);
    }
}

// Find searches all the tables of the entry, so a name may not appear in two tables of one group
// either, such as two tables of units.
void CheckKeys(TableChecker& check, const Names& key) {
    ForEachEntry(check, key.tables, key.names, [&](const SourceRow& row, const std::string& value) {
        const SourceRow* first = check.Find(key.tables, value, key.names);
        // The first row with a value finds itself, and each later one finds that first row. Three
        // rows with the same name thus give two messages, each at the later row and pointing to
        // the first.
        if (first && first != &row)
            check.Expect(false, row, fmt::format("{} \"{}\" is also at {}", key.names, value, first->place));
    });
}

void CheckPanels(TableChecker& check) {
    for (int position = 0; const SourceRow& panel : check.Rows("UIPanels")) {
        // Counted from 0, in the order of the rows.
        check.Expect(panel["Index"] == std::to_string(position++), panel, "Index must be the row's position");
        // The game adds a suffix to the music of these two.
        const std::string_view suffixes = panel["Name"] == "Home"     ? "_day|_night"
                                          : panel["Name"] == "Combat" ? "_gong|_shou|_duigong|_tuxi"
                                                                      : "";
        for (const std::string& music : Entries(panel, "Music")) {
            // Music "theme" of the panel Home needs "theme_day" and "theme_night", but not "theme"
            // itself. For other panels the list of suffixes is empty, and this loop relies on
            // Split giving one empty part for it, so that the plain name is checked.
            for (const std::string& suffix : base::Split(suffixes, '|'))
                check.NeedAsset(panel, "sound", music + suffix);
        }
    }
}

}  // namespace

// The other rules lean on this one: many of them pass over a name without a row in silence,
// because the lists here report it. Taking an entry out of kRowReferences can therefore hide a
// mistake elsewhere.
void CheckReferences(TableChecker& check) {
    CheckFixedNames(check);
    for (const Names& key : kKeys) CheckKeys(check, key);
    for (const RowReference& use : kRowReferences) {
        ForEachEntry(check, use.tables, use.columns, [&](const SourceRow& row, const std::string& entry) {
            // Only the first part is the name. An entry such as "baozi|5" looks for "baozi" and
            // leaves the rest to other rules.
            check.NeedRow(row, use.target, PartOf(entry, 0));
        });
    }
    for (const AssetReference& use : kAssetReferences) {
        ForEachEntry(check, use.tables, use.columns, [&](const SourceRow& row, const std::string& entry) {
            // Here the entry is used whole, unlike in the references to rows above.
            check.NeedAsset(row, std::string(use.kind), std::string(use.folder) + entry);
        });
    }
    CheckPanels(check);
}

}  // namespace Tavrin::Content
