/*
 * Runs CheckTemplates over small template files that each test writes itself, with hand-made text
 * tables beside them, and pins the complaints that come back. Each test first drops the lines that
 * do not start with its own file's path, so that complaints about other templates cannot change
 * the result. What is left is matched with ElementsAre, so the number and the order of complaints
 * count as much as their wording.
 */
#include <gmock/gmock.h>

#include "content/Check.h"
#include "engine/ContentTest.h"

namespace Tavrin::Content {
namespace {

using ContentCheckTest = engine::ContentTest;

// The path in a complaint begins with the file's name without its extension and goes down through
// the node names, as in Faulty/Box/Misspelt. Field names are compared with their case: "fontsize"
// is refused, while the tests below use "fontSize" freely. The mistake in Ok is reported at
// Ok/Label, a node that the "button" style brings in and that takes the key given under "with".
TEST_F(ContentCheckTest, NamesTheFileAndNodeOfEachMistake) {
    WriteContent("templates/Faulty.json", R"({"children": [
        {"name": "Sound", "style": "button", "with": {"key": "UI.known"}},
        {"name": "Box", "children": [{"name": "Misspelt", "Label": {"fontsize": 20}}]},
        {"name": "Bar", "ProgressBar": {}},
        {"name": "Icon", "Sprite": {"sprite": "no_such_picture"}},
        {"name": "Ok", "style": "button", "with": {"key": "UI.unknown"}}]})");

    // Only UI.known has a text here, so Sound draws no complaint and Ok, which is otherwise alike,
    // does.
    std::vector<std::string> problems = CheckTemplates({{"Localization", ParseTsv("name\nUI.known\n", "")}});
    std::erase_if(problems,
                  [](const std::string& line) { return !line.starts_with("templates/Faulty.json: "); });
    using testing::EndsWith;
    EXPECT_THAT(problems,
                testing::ElementsAre(EndsWith("Faulty/Box/Misspelt: Label: fontsize: there is no such field"),
                                     testing::HasSubstr("Faulty/Bar: ProgressBar: Foreground: is not set"),
                                     EndsWith("Faulty/Icon: Sprite: there is no sprite \"no_such_picture\""),
                                     EndsWith("Faulty/Ok/Label: Label: there is no text \"UI.unknown\"")));
}

// The size that counts is the font size times the scales above it. Far shows at 24 * 0.5 = 12 and
// is reported, while Near shows at 20 * 0.8 = 16, which is just enough. Off would be too small at
// 10, but it is inactive and draws no complaint.
TEST_F(ContentCheckTest, NamesEachLabelThatShowsBelowTheReadableSizeOrCannotHoldItsText) {
    WriteContent("templates/Small.json", R"({"children": [
        {"name": "Tiny", "Label": {"text": "1", "fontSize": 12}},
        {"name": "Far", "scale": 0.5, "children": [{"name": "Number", "Label": {"text": "1", "fontSize": 24}}]},
        {"name": "Near", "scale": 0.8, "children": [{"name": "Number", "Label": {"text": "1", "fontSize": 20}}]},
        {"name": "Off", "active": false, "Label": {"text": "1", "fontSize": 10}},
        {"name": "Title", "Label": {"key": "UI.title", "fontSize": 24, "size": [100, 30]}},
        {"name": "Blanks", "Label": {"key": "UI.blanks", "fontSize": 24, "size": [100, 30]}}]})");
    // Only the Spanish title is too long for its 100 by 30 box, so the complaint has to name that
    // one language. The text with {0} and {1} draws none.
    const std::string texts =
        "name\ten\tchs\tcht\tjp\tsp\tkr\n"
        "UI.title\tShop\t商店\t商店\tショップ\tTienda de las Maravillas\t상점\n"
        "UI.blanks\t{0} of {1} and more\tx\tx\tx\tx\tx\n";

    std::vector<std::string> problems = CheckTemplates({{"Localization", ParseTsv(texts, "")}});
    std::erase_if(problems,
                  [](const std::string& line) { return !line.starts_with("templates/Small.json: "); });
    using testing::EndsWith;
    EXPECT_THAT(problems,
                testing::ElementsAre(
                    EndsWith("Small/Tiny: its text shows at 12.0 pixels, below the readable 16"),
                    EndsWith("Small/Far/Number: its text shows at 12.0 pixels, below the readable 16"),
                    EndsWith("Small/Title: UI.title in sp does not fit")));
}

// Screens set names into labels at run time; a label that says which tables they come from is tried with
// each.
TEST_F(ContentCheckTest, TriesEveryNameThatALabelShowsInIt) {
    // A label can name a whole table, a table narrowed by a column value in brackets, or a pattern
    // of text keys with stars. Hidden is inactive, yet the label inside it is still tried for fit.
    WriteContent("templates/Names.json", R"({"children": [
        {"name": "Card", "Label": {"names": ["Hero"], "fontSize": 24, "size": [100, 30]}},
        {"name": "Hidden", "active": false, "children": [
            {"name": "Challenge", "Label": {"names": ["Level[type=challenge]"], "fontSize": 24, "size": [100, 30]}}]},
        {"name": "Chapter", "Label": {"names": ["StoryChapter.*.*"], "fontSize": 24, "size": [100, 30]}},
        {"name": "Nowhere", "Label": {"names": ["Nothing"]}}]})");
    // Several texts are too long on purpose and must still stay out of the result: Unit.closed
    // because its Hero row has isOpen 0, Level.story because its type is not challenge, and
    // StoryChapter.shu.1.Des because it has one part more than the pattern's two stars allow.
    const std::string texts =
        "name\ten\tchs\tcht\tjp\tsp\tkr\n"
        "Unit.short\tLi\t李\t李\t李\tLi\t이\n"
        "Unit.long\tLi\t李\t李\t李\tLanza del dragón de plata\t이\n"
        "Unit.closed\tThe longest name of all\t李\t李\t李\tLi\t이\n"
        "Level.story\tThe longest name of all\t李\t李\t李\tLi\t이\n"
        "Level.trial\tThe longest name of all\t李\t李\t李\tLi\t이\n"
        "StoryChapter.shu.1\tThe longest name of all\t李\t李\t李\tLi\t이\n"
        "StoryChapter.shu.1.Des\tThe longest story of all, told at length\t李\t李\t李\tLi\t이\n";
    const SourceTables tables = {
        {"Localization", ParseTsv(texts, "")},
        {"Hero", ParseTsv("name\tlocName\tisOpen\nshort\tUnit.short\t1\nlong\tUnit.long\t1\n"
                          "closed\tUnit.closed\t0\n",
                          "")},
        {"Level",
         ParseTsv("name\tlocName\ttype\nstory\tLevel.story\tstory\ntrial\tLevel.trial\tchallenge\n", "")}};

    std::vector<std::string> problems = CheckTemplates(tables);
    std::erase_if(problems,
                  [](const std::string& line) { return !line.starts_with("templates/Names.json: "); });
    using testing::EndsWith;
    EXPECT_THAT(problems, testing::ElementsAre(
                              EndsWith("Names/Card: Unit.long in sp does not fit"),
                              EndsWith("Names/Hidden/Challenge: Level.trial in en does not fit"),
                              EndsWith("Names/Chapter: StoryChapter.shu.1 in en does not fit"),
                              EndsWith("Names/Nowhere: its names come from Nothing, which is no table")));
}

}  // namespace
}  // namespace Tavrin::Content
