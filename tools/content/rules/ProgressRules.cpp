// What a player starts with, grows by, buys and is awarded.

#include <fmt/format.h>

#include "Rules.h"
#include "TableChecker.h"
#include "base/Text.h"
#include "data/records/item/EquipmentInfo.h"
#include "data/records/meta/StatisticsEnums.h"

namespace Tavrin::Content {
namespace {

// Ranks of equipment, one letter each, from first to last. The order matters: CheckPath treats the
// first and the last letter differently, and the length limits maxStar.
constexpr std::string_view kRanks = "wgbpo";
// The end of a column name in EquipPath, and the subType that the piece in it must have. With the
// rank's letter in front, "w" and "Hand" make the column "wHand".
constexpr std::pair<const char*, const char*> kSlots[] = {
    {"Hand", "weapon"}, {"Head", "helmet"}, {"Body", "armor"}, {"Foot", "shoes"}};
constexpr int kSmallestDeck = 6;
constexpr int kLongestMonth = 31;
// The daily shop offers this many exclusives for heroes of each quality.
constexpr std::pair<int, int> kDailyExclusives[] = {{3, 2}, {4, 3}, {5, 3}};

// Checks the first-start configuration, whose row is config.json and not part of a table. Its
// lists are JSON arrays, so they are read through `cells` and not as text.
void CheckStart(TableChecker& check) {
    const SourceRow& config = check.Config();
    check.ExpectPositive(config, "maxLevel|maxStar");
    check.ExpectOneOf(config, "jinStory", "0|1");
    check.ExpectOneOf(config, "nightmare", "0|1");
    // Five letters allow a maxStar of 4 at most; 5 is refused.
    check.Expect(config.Number("maxStar") < kRanks.size(), config,
                 "maxStar is past the last rank of equipment");

    std::map<std::string, int> cardsByCamp;
    for (const base::Json& name : config.cells["defaultHero"].Items()) {
        // NeedRow reports a name without a row and returns null, so such a card counts for no
        // camp.
        if (const SourceRow* card = check.NeedRow(config, "Hero", name.AsString()))
            ++cardsByCamp[(*card)["camp"]];
    }
    for (const char* camp : {"wei", "shu", "wu"}) {
        // Cards with an empty camp count towards all three camps. Four cards of "wei" and two
        // without a camp make the six that "wei" needs. A camp with no card of its own starts from
        // 0.
        check.Expect(cardsByCamp[camp] + cardsByCamp[""] >= kSmallestDeck, config,
                     fmt::format("defaultHero makes no deck of {} cards for {}", kSmallestDeck, camp));
    }
    for (const base::Json& item : config.cells["defaultItem"].Items()) {
        // Each item is an object from name to count. Only the name is checked here.
        for (const auto& [name, count] : item.Members()) check.NeedRow(config, TableChecker::kGoods, name);
    }
    for (const base::Json& name : config.cells["defaultTreasure"].Items())
        check.NeedRow(config, "Treasure", name.AsString());
}

// Looks up twenty pieces for each path, one for every pair of rank and slot.
void CheckPath(TableChecker& check, const SourceRow& path) {
    for (const char rank : kRanks) {
        for (const auto& [slot, subType] : kSlots) {
            const std::string name = path[fmt::format("{}{}", rank, slot)];
            const SourceRow* piece = check.NeedRow(path, "Equipment", name);
            if (!piece) continue;
            check.ExpectOneOf(*piece, "subType", subType);
            // Pieces of the first rank need no recipe; those of every later rank must have a row
            // in EquipNeed.
            if (rank != kRanks.front()) check.NeedRow(path, "EquipNeed", name);
            // Only such a piece can be smelted.
            if (rank == kRanks.back()) check.ExpectOneOf(*piece, "quality", "5");
        }
    }
}

// Makes sure that no step of growth lacks its row, up to the caps in the configuration. Raising
// maxLevel or maxStar therefore demands new rows in HeroLevelUp or HeroRankUp.
void CheckGrowth(TableChecker& check) {
    const base::Json& caps = check.Config().cells;
    for (int level = 1; level <= caps["maxLevel"].AsInt(); ++level)
        check.NeedRow(check.Config(), "HeroLevelUp", std::to_string(level), "level");
    for (const SourceRow& card : check.Rows("Hero")) {
        // The rows are shared by all cards of the same subType and quality. With a maxStar of 3, a
        // card needs the rows for stars 1, 2 and 3.
        for (int star = 1; star <= caps["maxStar"].AsInt(); ++star) {
            check.NeedRow(card, "HeroRankUp", fmt::format("{}|{}|{}", card["subType"], card["quality"], star),
                          "subType|quality|star");
        }
        // Only cards of this subType need a path of equipment; the others pass without one.
        if (card["subType"] == "yx") check.NeedRow(card, "EquipPath", card["name"]);
    }
    for (const SourceRow& path : check.Rows("EquipPath")) CheckPath(check, path);
}

// Each material is checked against the bag alone, so one that is named twice would be paid only in part.
void CheckRecipe(TableChecker& check, const SourceRow& recipe) {
    std::set<std::string> named;
    // insert returns false in `second` when the name is already in the set. The test for an empty
    // column has to come first, or two unused columns would count as the same material.
    for (const char* column : {"item1", "item2", "item3"})
        check.Expect(recipe[column].empty() || named.insert(recipe[column]).second, recipe,
                     "a material is named twice");
}

// Splits the pieces in two: those tied to a hero are counted for the daily shop, and the rest must
// carry the prices that EquipmentInfo gives for their quality.
void CheckEquipment(TableChecker& check) {
    std::map<int, int> exclusives;
    for (const SourceRow& piece : check.Rows("Equipment")) {
        if (const SourceRow* hero = check.Find("Hero", piece["reqHero"])) {
            // Counted by the quality of the hero, not of the piece, because kDailyExclusives is
            // keyed that way. The prices of such a piece are not compared.
            ++exclusives[hero->cells["quality"].AsInt()];
            continue;
        }
        const int quality = piece.cells["quality"].AsInt();
        // The tables repeat prices that the code computes, so a change to either has to be made in
        // both.
        check.ExpectOneOf(piece, "BuyGold", std::to_string(EquipmentInfo::equipBuyGoldByQuality(quality)));
        check.ExpectOneOf(piece, "SellGold", std::to_string(EquipmentInfo::equipSellGoldByQuality(quality)));
    }
    for (const auto& [quality, count] : kDailyExclusives) {
        check.Expect(exclusives[quality] >= count, check.Everything(),
                     fmt::format("the shop needs {} exclusives for heroes of quality {}", count, quality));
    }
}

void CheckShops(TableChecker& check) {
    for (const SourceRow& offer : check.Rows("HeroShop")) check.ExpectPositive(offer, "price");
    for (const SourceRow& bundle : check.Rows("ShopItems")) {
        check.ExpectPositive(bundle, "Price");
        check.Expect(!bundle["Other"].empty(), bundle, "a bundle whose Other is empty is not listed");
        // An entry holds a kind and then a name: "hero|x" must be a row of Hero, while any other
        // kind is looked up among the goods.
        for (const std::string& goods : Entries(bundle, "Items"))
            check.NeedRow(bundle, PartOf(goods, 0) == "hero" ? "Hero" : TableChecker::kGoods,
                          PartOf(goods, 1));
    }
}

// Checks when a task appears, what completes it and what it awards. A task that waits for another
// must name an existing TaskID.
void CheckAchievement(TableChecker& check, const SourceRow& task) {
    check.ExpectOneOf(task, "GenerateConditionType", "PlayerInit|TaskComplete");
    if (task["GenerateConditionType"] == "TaskComplete")
        check.NeedRow(task, "Achievement", task["GenerateConditionParam"], "TaskID");
    check.Expect(base::ParseEnum<EStatisticsEvent>(task["CompleteConditionType"]).has_value(), task,
                 "CompleteConditionType names no counter");
    check.ExpectPositive(task, "CompleteConditionParam");

    const std::string award = task["Award"];
    // The award takes one of two forms: a JSON object with an itemName, or the plain name of a
    // hero's card. The brace at the start tells them apart.
    if (award.starts_with('{')) {
        check.NeedRow(task, TableChecker::kGoods, base::Json::Parse(award)["itemName"].AsString());
    } else {
        check.NeedRow(task, "Hero", award);
        // So a card may be awarded or sold in HeroShop, but not both.
        check.Expect(!check.Find("HeroShop", award), task,
                     "a card that was bought first leaves nothing to award");
    }
}

// The least gold that a drop table gives.
int GoldOf(TableChecker& check, const std::string& dropTable) {
    const SourceRow* drops = check.Find("DropTable", dropTable);
    // Counts as no gold. CheckAwards reports the missing table itself.
    if (!drops) return 0;
    for (const std::string& entry : Entries(*drops, "items100rate")) {
        // atoi stops at the first character that is no digit, so an amount written as "100~200"
        // would count as 100, the lower end. Only the first entry for "jinbi" is read.
        if (PartOf(entry, 0) == "jinbi") return std::atoi(PartOf(entry, 1).c_str());
    }
    return 0;
}

// A battle of the story pays no less than the one before it, and a chapter's chests hold no less gold than
// the chapter's before them, so that a finale with a weaker enemy is still worth its fight.
void CheckRisingPay(TableChecker& check) {
    // Equal pay passes in both loops, so the amounts may stay level but not fall. A battle whose
    // preLevel has no row is compared with nothing.
    for (const SourceRow& level : check.Rows("Level")) {
        const SourceRow* before = level["type"] == "story" ? check.Find("Level", level["preLevel"]) : nullptr;
        check.Expect(!before || level.Number("money") >= before->Number("money"), level,
                     fmt::format("pays less gold than {}, the battle before it", level["preLevel"]));
    }
    for (const SourceRow& chapter : check.Rows("ChapterAward")) {
        const std::string previous =
            fmt::format("{}|{}", chapter["camp"], chapter.cells["chapterId"].AsInt() - 1);
        const SourceRow* before = check.Find("ChapterAward", previous, "camp|chapterId");
        // The first chapter of a camp has none before it.
        if (!before) continue;
        for (const auto& [column, table] : chapter.cells.Members()) {
            if (!base::Contains(column, "_award")) continue;
            // Compares the same column in both chapters, so each chest is held against its
            // counterpart and not against the chapter's total.
            check.Expect(GoldOf(check, table.AsString()) >= GoldOf(check, (*before)[column]), chapter,
                         fmt::format("{} holds less gold than the chapter before", table.AsString()));
        }
    }
}

// Looks for the rows of every day and chest, then for sound achievements, and ends with the
// comparison of gold. That comparison takes a missing drop table for 0 without a word, so the
// search for DropTable rows here is what reports it.
void CheckAwards(TableChecker& check) {
    for (int day = 1; day <= kLongestMonth; ++day)
        check.NeedRow(check.Everything(), "Signin", fmt::format("day{}", day));
    for (const SourceRow& chapter : check.Rows("ChapterAward")) {
        for (const auto& [column, table] : chapter.cells.Members()) {
            if (base::Contains(column, "_award")) check.NeedRow(chapter, "DropTable", table.AsString());
        }
    }
    for (const SourceRow& task : check.Rows("Achievement")) CheckAchievement(check, task);
    CheckRisingPay(check);
}

}  // namespace

// The recipes of both tables share the columns item1 to item3, so one rule serves EquipNeed and
// HeroRankUp alike.
void CheckProgress(TableChecker& check) {
    CheckStart(check);
    CheckGrowth(check);
    for (const char* table : {"EquipNeed", "HeroRankUp"}) {
        for (const SourceRow& recipe : check.Rows(table)) CheckRecipe(check, recipe);
    }
    CheckEquipment(check);
    CheckShops(check);
    CheckAwards(check);
}

}  // namespace Tavrin::Content
