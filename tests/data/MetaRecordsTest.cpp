/*
 * Checks the smaller tables around play: achievements, tutorial steps, panel music, settings and
 * shop goods. Rows go in through the helpers and come back through lookups that group them, by
 * predecessor or by point for instance, or choose among them by key or by time of day. Stray
 * spaces, repeated keys and unreadable values are put in on purpose, to fix which row wins and
 * what is left out.
 */
#include "data/DataTest.h"
#include "data/records/meta/AchievementInfo.h"
#include "data/records/meta/GuideInfo.h"
#include "data/records/meta/PanelInfo.h"
#include "data/records/meta/SettingInfo.h"
#include "data/records/meta/ShopItemInfo.h"
#include "engine/time/Clock.h"

namespace Tavrin {
namespace {

using MetaRecordsTest = DataTest;

// The condition's trailing space does not matter, and of two rows with TaskID 1 the first stays,
// as its award shows. Tasks 2 and 3 are grouped under task 1, whose completion brings them. Task 4
// has no number to wait for and is reported; task 5 has no condition and is passed over.
TEST_F(MetaRecordsTest, AchievementsAreGroupedByOrigin) {
    AddRows("Achievement", R"([
        {"TaskID": 1, "GenerateConditionType": "PlayerInit ", "Award": "{\"itemName\":\"baozi\",\"count\":50}"},
        {"TaskID": 1, "GenerateConditionType": "PlayerInit"},
        {"TaskID": 2, "GenerateConditionType": "TaskComplete", "GenerateConditionParam": 1, "Award": "machao"},
        {"TaskID": 3, "GenerateConditionType": "TaskComplete", "GenerateConditionParam": 1},
        {"TaskID": 4, "GenerateConditionType": "TaskComplete", "GenerateConditionParam": "x"}, {"TaskID": 5}])");
    const auto& initial = AchievementInfo::dicAchievementInfoGenerateOnPlayerInit();
    ASSERT_THAT(initial.Keys(), ElementsAre(1));
    EXPECT_EQ(initial.at(1)->awardItems(), (items{"baozi", 50}));
    EXPECT_THAT(AchievementInfo::dicAchievementInfoGenerateOnTaskComplete().at(1).Keys(), ElementsAre(2, 3));
    // An award that is not JSON is no error; it just has no items.
    EXPECT_EQ(AchievementInfo::datasByTaskID()[2]->awardItems(), std::nullopt);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("achievement 4")));
}

// A point's key is the panel name, without the spaces around it, and the point name, joined by an
// underscore.
TEST_F(MetaRecordsTest, TutorialStepsAreFoundByPredecessorAndPoint) {
    AddRows("Guide",
            R"([{"name": "a", "GuideID": 2, "LastGuideID": 1, "PanelName": " Home ", "GuidePointName": "go"},
                         {"name": "b", "GuideID": 3, "LastGuideID": 1, "PanelName": "Home"}])");
    EXPECT_THAT(GuideInfo::dicGuideInfoGenerateOnGuideEnd().at(1).Keys(), ElementsAre(2, 3));
    EXPECT_THAT(Names(*GuideInfo::GetListGuideInfoByGuidePointName("Home_go")), ElementsAre("a"));
    // Step b has no point, so it is not filed under a bare "Home_", and a key without steps gives
    // null, not an empty list.
    EXPECT_EQ(GuideInfo::GetListGuideInfoByGuidePointName("Home_"), nullptr);
    EXPECT_FALSE(GuideInfo::datasByGuideID()[2]->bGuidePointShow());
    EXPECT_TRUE(GuideInfo::datasByGuideID()[3]->bGuidePointShow());
}

// Each map holds the steps there were when it was first read, and then stays as it is.
TEST_F(MetaRecordsTest, EachTutorialMapIsMadeAtItsOwnFirstRead) {
    const auto addStep = [](const char* name, int id) {
        AddRow("Guide", {{"name", name},
                         {"GuideID", id},
                         {"LastGuideID", 1},
                         {"PanelName", "Home"},
                         {"GuidePointName", "go"}});
    };
    addStep("a", 2);
    // This read fixes the map by predecessor with step a alone; the map by point has not been read
    // yet, so it will still take in b.
    EXPECT_THAT(GuideInfo::dicGuideInfoGenerateOnGuideEnd().at(1).Keys(), ElementsAre(2));
    addStep("b", 3);
    EXPECT_THAT(Names(*GuideInfo::GetListGuideInfoByGuidePointName("Home_go")), ElementsAre("a", "b"));
    EXPECT_THAT(GuideInfo::dicGuideInfoGenerateOnGuideEnd().at(1).Keys(), ElementsAre(2));
}

// Day music holds from 7:30 to 17:30 in these cases and night music at 6:30 and 18:30. The clock
// is consulted at each read, as the panel's row never changes. Combat has no such pair and keeps
// its plain name.
TEST_F(MetaRecordsTest, HomeMusicFollowsTheClock) {
    AddRows("UIPanels", R"([{"Name": "Home", "Music": "m"}, {"Name": "Combat", "Music": "war"}])");
    for (const auto& [hour, music] :
         {std::pair(6, "m_night"), {7, "m_day"}, {17, "m_day"}, {18, "m_night"}}) {
        engine::Clock::Set(base::DateTime(2026, 1, 3, hour, 30));
        EXPECT_EQ(PanelInfo::panels()["Home"]->Music(), music);
    }
    EXPECT_EQ(PanelInfo::panels()["Combat"]->Music(), "war");
}

// A group that does not exist reads as 0, the same as a setting whose value is 0.
TEST_F(MetaRecordsTest, SettingsTakeTheFirstRowOfAKey) {
    AddRows("Setting",
            R"([{"group": "g", "key": "k", "value": 1.5}, {"group": "g", "key": "k", "value": 2}])");
    EXPECT_EQ(SettingInfo::GetGroupValue("g", "k"), 1.5f);
    EXPECT_EQ(SettingInfo::GetGroupValue("other", "k"), 0);
}

// The three lists are filled side by side, so one index describes one good. A faulty entry
// therefore has to be left out of all of them: "short" lacks a count and the count of "wine" is no
// number. The empty entries at the end add nothing.
TEST_F(MetaRecordsTest, ShopGoodsStayInStep) {
    std::vector<std::string> types, names;
    std::vector<int> counts;
    ShopItemInfo::ParseItems("item|jinbi|100#item|short#item|wine|x#hero|machao|1##", types, names, counts);
    EXPECT_THAT(types, ElementsAre("item", "hero"));
    EXPECT_THAT(names, ElementsAre("jinbi", "machao"));
    EXPECT_THAT(counts, ElementsAre(100, 1));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace Tavrin
