// Level, and the tables that fill a battle.

#include <fmt/format.h>

#include "Rules.h"
#include "TableChecker.h"
#include "base/Text.h"
#include "data/records/level/LevelInfo.h"

namespace Tavrin::Content {
namespace {

// The fewest levels of the unify mode for difficulties 1, 2 and 3, in that order; CheckLevels
// counts the difficulty up alongside.
constexpr int kUnifyStages[] = {8, 12, 16};
// The order of the columns has to match the order of the values that needSection joins.
constexpr std::string_view kStoryPlace = "type|camp|diff|chapter|section";

// Each level asks only for its neighbours, and the chain over all the rows rules out gaps. Section
// 4 of chapter 3 asks for section 3 of chapter 3 and for section 1 of chapter 2. Camp and
// difficulty are part of the key, so each pair of them needs a complete story of its own.
void CheckStoryPlace(TableChecker& check, const SourceRow& level) {
    const auto needSection = [&](int chapter, int section) {
        const std::string place =
            fmt::format("story|{}|{}|{}|{}", level["camp"], level["diff"], chapter, section);
        check.NeedRow(level, "Level", place, kStoryPlace);
    };
    const int chapter = level.cells["chapter"].AsInt();
    const int section = level.cells["section"].AsInt();
    check.Expect(chapter >= 1 && chapter <= LevelInfo::maxStoryChapters, level, "chapter is out of range");
    // Chapters and sections have no gaps, and a chapter of one section does not count.
    needSection(chapter, section > 1 ? section - 1 : 2);
    // Section 1 is enough to ask for, since that row's own check then demands a section 2 beside
    // it.
    if (chapter > 1) needSection(chapter - 1, 1);
    check.NeedAsset(level, "text", fmt::format("StoryChapter.{}.{}", level["camp"], chapter));
}

// The enemy's budget keeps choosing the middle lane, even when it has closed.
void CheckWinnable(TableChecker& check, const SourceRow& level) {
    // An entry holds the spawner's name first and its lane second. Scores are not added up: with a
    // MaxScore of 100, two spawners of 60 in lane 2 do not pass, while one of 100 does.
    const bool won = std::ranges::any_of(Entries(level, "buildingMonster"), [&](const std::string& entry) {
        const SourceRow* spawner = check.Find("Spawner", PartOf(entry, 0));
        // A name without a row counts as a win here, because CheckReferences already reports it
        // and a second message would mislead.
        return PartOf(entry, 1) == "2" && (!spawner || spawner->Number("score") >= level.Number("MaxScore"));
    });
    check.Expect(won, level, "an attack needs an enemy building in lane 2 that is worth MaxScore");
    // CheckLevel calls this only when the player's mode is "gong", so "gong" on the monsters' side
    // as well makes the duel. Every other pairing skips the count.
    check.Expect(level["monsterFightMode"] != "gong" || Entries(level, "buildingPlayer").size() == 3, level,
                 "a duel gives a star for each of the player's buildings, so it needs three");
}

// Checks one row by itself and then follows what its type and modes demand. The rules that compare
// levels with each other are in CheckUnify and CheckLevels.
void CheckLevel(TableChecker& check, const SourceRow& level) {
    const std::string type = level["type"];
    check.ExpectOneOf(level, "type", "story|unify|challenge|endless");
    check.ExpectOneOf(level, "diff", "1|2|3");
    check.ExpectOneOf(level, "playerFightMode", "gong|shou");
    check.ExpectOneOf(level, "monsterFightMode", "gong|shou");
    check.ExpectPositive(level, "durTime|MaxScore");
    check.Expect(!base::Contains(level["name"], "_free"), level, "\"_free\" marks the free mode's results");
    // An endless level finds its army under a numbered name: level "x" needs a TavrinSpawner row
    // for "x_1", any other type one for "x".
    check.NeedRow(level, "TavrinSpawner", level["name"] + (type == "endless" ? "_1" : ""), "levelName");
    if (level["playerFightMode"] == "gong") CheckWinnable(check, level);
    if (type == "story") CheckStoryPlace(check, level);
    if (type == "story" || type == "unify")
        check.NeedRow(level, "ChapterAward", level["camp"] + "|" + level["chapter"], "camp|chapterId");
}

// Checks one difficulty of the unify mode from two sides: there must be enough Level rows to
// choose from, and a UnifyLevel row for every stage from 1 to `stages`.
void CheckUnify(TableChecker& check, int difficulty, int stages) {
    int levels = 0;
    for (const SourceRow& level : check.Rows("Level")) {
        if (level["type"] != "unify" || level.Number("diff") != difficulty) continue;
        ++levels;
        // The level itself matches this key, so there is a row to find and the result is used
        // without a null test. If a chapter mixes difficulties, the rows that differ from the one
        // found are reported.
        const SourceRow* first = check.Find("Level", "unify|" + level["chapter"], "type|chapter");
        check.Expect(
            (*first)["diff"] == level["diff"], level,
            "each difficulty needs a chapter of its own, since a new run clears the chapter's awards");
    }
    // More levels than stages are welcome; only too few are a mistake.
    check.Expect(levels >= stages, check.Everything(),
                 fmt::format("the unify mode needs {} levels of difficulty {}", stages, difficulty));
    for (int stage = 1; stage <= stages; ++stage)
        check.NeedRow(check.Everything(), "UnifyLevel", fmt::format("{}|{}", difficulty, stage),
                      "diff|stage");
}

// True when every cell in a column that starts with "job" names a job in the set. Empty cells are
// not in `cells`, so unused job columns demand nothing. With jobs a and b, a group of a and b
// passes and one of a and c does not.
bool CanFill(const SourceRow& group, const std::set<std::string>& jobs) {
    return std::ranges::all_of(group.cells.Members(), [&](const auto& cell) {
        return !cell.first.starts_with("job") || jobs.contains(cell.second.AsString());
    });
}

// Follows an army to its heroes, its monsters and its groups. The jobs of the monsters are
// collected first, since the test of the groups at the end depends on the complete set.
void CheckArmy(TableChecker& check, const SourceRow& army) {
    check.ExpectPositive(army, "feiDelta|quality");
    // The level may be a range, of which only the upper end is looked up: "3~7" asks for the row
    // of level 7.
    check.NeedRow(army, "CombatCoef", base::Split(army["level"], '~').back(), "level");
    for (const std::string& hero : Entries(army, "heros")) {
        // The names after an underscore are those of the hero's companions.
        for (const std::string& name : base::SplitNonEmpty(hero, '_')) check.NeedRow(army, "Monster", name);
    }
    std::set<std::string> jobs;
    for (const std::string& name : Entries(army, "monsters")) {
        const SourceRow* monster = check.Find("Monster", name);
        // Skipped without a message, as CheckReferences reports names in this column that have no
        // row. The same holds for the group set below.
        if (!monster) continue;
        check.ExpectPositive(*monster, "fei");
        jobs.insert((*monster)["job"]);
    }
    const SourceRow* groups = check.Find("GroupSet", army["groupSet"]);
    if (!groups) return;
    // One group that can be filled is enough, so the others of the set may ask for jobs that this
    // army lacks.
    const bool marches = std::ranges::any_of(Entries(*groups, "groups"), [&](const std::string& name) {
        const SourceRow* group = check.Find("Group", name);
        return group && CanFill(*group, jobs);
    });
    check.Expect(marches, army, "the monsters can fill no group of the set");
}

// A building that a wave puts up is no home: were it one of the player's, its fall would close its lane and
// kill everyone on it, and a defence could be won with no gate to rate it.
void CheckWaveBuildings(TableChecker& check, const SourceRow& wave) {
    // Goes from the wave's entry to the spawner and on to its unit. Whatever is not a building on
    // the player's side drops out on the way, as do names without a row.
    for (const std::string& entry : Entries(wave, "spawners")) {
        const SourceRow* spawner = check.Find("Spawner", PartOf(entry, 0));
        if (!spawner || (*spawner)["faction"] != "player") continue;
        const SourceRow* unit = check.Find("Monster", (*spawner)["avatarNames"]);
        if (!unit || (*unit)["type"] != "building") continue;
        check.Expect(
            (*unit)["subType"] == "normal", *unit,
            fmt::format("{} stands in a wave of {} for the player, so its subType must be \"normal\"",
                        (*unit)["name"], wave["level"]));
    }
}

// Rows that are numbered within each value of `owners` run from 1 without gaps.
void CheckNumbering(TableChecker& check, const std::string& table, const std::string& owners,
                    const std::string& number) {
    // Every row above 1 asks for the row just below it with the same owners, which together leaves
    // no gap. Wave 3 of level "x" looks for "x|2" in the columns "level|wave", and wave 2 then
    // looks for "x|1".
    for (const SourceRow& row : check.Rows(table)) {
        check.ExpectPositive(row, number);
        if (row.Number(number) <= 1) continue;
        std::string previous;
        for (const std::string& column : base::Split(owners, '|')) previous += row[column] + "|";
        check.NeedRow(row, table, previous + std::to_string(row.cells[number].AsInt() - 1),
                      owners + "|" + number);
    }
}

}  // namespace

// Runs the rules for single levels first, then those for the modes as a whole, and last those for
// the tables that a battle draws on.
void CheckLevels(TableChecker& check) {
    for (int position = 0; const SourceRow& level : check.Rows("Level")) {
        // Positions count from 0, so the first row needs the id "0" and a row inserted in the
        // middle shifts all the ids after it.
        check.Expect(level["id"] == std::to_string(position++), level, "id must be the row's position");
        CheckLevel(check, level);
    }
    for (int difficulty = 1; const int stages : kUnifyStages) CheckUnify(check, difficulty++, stages);
    // The challenge mode needs a level for each of the four pairings of the two sides' modes.
    for (const char* stances : {"gong|shou", "shou|gong", "gong|gong", "shou|shou"}) {
        check.NeedRow(check.Everything(), "Level", fmt::format("challenge|{}", stances),
                      "type|playerFightMode|monsterFightMode");
    }
    for (const SourceRow& army : check.Rows("TavrinSpawner")) CheckArmy(check, army);
    for (const SourceRow& spawner : check.Rows("Spawner")) {
        check.Expect(spawner.Number("durTime") > 0 || spawner.Number("durTime") == -1, spawner,
                     "durTime must be above 0, or -1 to wait for each batch to die");
    }
    for (const SourceRow& wave : check.Rows("SpawnerWave")) {
        check.Expect(wave.Number("durTime") == 0, wave,
                     "when a wave's durTime runs out, the level's time does");
        CheckWaveBuildings(check, wave);
    }
    CheckNumbering(check, "SpawnerWave", "level", "wave");
    // The dialogue numbers start again at 1 for each value of levelStartOrEnd, which is why that
    // column is among the owners.
    CheckNumbering(check, "LevelStory", "levelName|levelStartOrEnd", "dialogId");
}

}  // namespace Tavrin::Content
