#include <gmock/gmock.h>

#include "content/Check.h"
#include "engine/ContentTest.h"

namespace Tavrin::Content {
namespace {

using ContentCheckTest = engine::ContentTest;

TEST_F(ContentCheckTest, NamesTheFileAndNodeOfEachMistake) {
    WriteContent("templates/Faulty.json", R"({"children": [
        {"name": "Sound", "style": "button", "with": {"key": "UI.known"}},
        {"name": "Box", "children": [{"name": "Misspelt", "Label": {"fontsize": 20}}]},
        {"name": "Bar", "ProgressBar": {}},
        {"name": "Icon", "Sprite": {"sprite": "no_such_picture"}},
        {"name": "Ok", "style": "button", "with": {"key": "UI.unknown"}}]})");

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

}  // namespace
}  // namespace Tavrin::Content
