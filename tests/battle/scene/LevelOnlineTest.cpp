// What the level system asks of the game server and reads from the player's record there.
#include "battle/scene/level/LevelComponentBase.h"
#include "battle/scene/level/SystemLevel.h"
#include "core/Messenger.h"
#include "data/records/level/LevelInfo.h"
#include "support/TableRows.h"
#include "systems/SystemsFixture.h"

namespace Tavrin::test {
namespace {

// Shared by the two replies of the reset test, which differ only in their code.
constexpr const char* kResetRoute = "area.areaHandler.resetAllLevelTimes";

class LevelOnline : public SystemsFixture {
protected:
    void SetUp() override {
        SystemsFixture::SetUp();
        // The VIP level 1 allows 7 plays a day in chapter 4, and sets no limit elsewhere. A fixture row's id
        // is its place in the table.
        AddRows("Level", R"([{"id": 0, "name": "limitedByVip", "type": "story", "chapter": 4, "times": 2},
                             {"id": 1, "name": "limitedByRow", "type": "story", "chapter": 5, "times": 3},
                             {"id": 2, "name": "unlimited", "type": "story", "chapter": 5}])");
        Configure("Setting", R"([{"id": 1, "name": "level.resetTime", "value": 5}])");
    }

    static SystemLevel& Level() { return GameManager::LevelSys(); }
    // Dereferences the result of the search unchecked, so the id has to be one of the rows added
    // in `SetUp`.
    static const LevelInfo& Row(int id) { return *LevelInfo::datas().Find(id); }
};

TEST_F(LevelOnline, PlaysAreCountedByChapterUnderAVipLimitAndByLevelOtherwise) {
    Record(R"({"chapterPassTimes": {"4": 6}, "levels": {"0": {"times": 1}, "1": {"times": 2},
                                                          "2": {"times": 40}}})");
    // Each case asks for further plays on top of those recorded. Level 0 is measured by its
    // chapter: 6 + 1 fits the 7 allowed, 6 + 2 doesn't. Level 1 is measured by its own row: 2 + 1
    // fits 3, 2 + 2 doesn't. Level 2 has no limit, so 40 + 9 is fine.
    const std::tuple<int, int, bool> cases[] = {{0, 1, true},
                                                {0, 2, false},  // 6 of the chapter's 7
                                                {1, 1, true},
                                                {1, 2, false},  // 2 of the row's 3
                                                {2, 9, true}};
    for (const auto& [level, more, allowed] : cases)
        EXPECT_EQ(Level().CanPlayMoreTimes(Row(level), more), allowed) << level << " +" << more;
    // The pair holds the plays made and the plays allowed.
    EXPECT_EQ(Level().GetPlayTimes("FE", 4), std::pair(6, 7));
    EXPECT_EQ(Level().GetPlayTimes("story", 4), std::pair(0, 0));
}

TEST_F(LevelOnline, TheDailyResetRunsAtOnceAndThenAtTheResetHour) {
    LogIn();
    server.Reply(kResetRoute, R"({"code": 500})");
    // Reset after this morning's reset hour: the next is due tomorrow at 05:00.
    Record(R"({"levelResetTime": @, "levels": {"0": {"times": 2, "reset": 1}}})", {kNoon - kHour});
    // Starting the job asks for a reset without waiting for the hour, even though none is due
    // before tomorrow.
    Level().StartBackgroundJob();
    Settle();
    EXPECT_EQ(TakeRequests().size(), 1u);
    EXPECT_EQ(Me().GetLevelPlayedTimes(0), 2) << "a failed reset changes nothing";

    server.Reply(kResetRoute, R"({"code": 200})");
    // The job is still running but has nothing due, so no request may go out, not even to repeat
    // the failed one.
    Pass(3);
    EXPECT_THAT(TakeRequests(), IsEmpty());
    // 17 hours after noon is 05:00 the next day, exactly the reset hour. The successful reply then
    // clears both the plays and the count of bought resets.
    SetServerClock(kNoon + 17 * kHour);
    Pass(3);
    Settle();
    EXPECT_EQ(TakeRequests().size(), 1u);
    EXPECT_EQ(Me().GetLevelPlayedTimes(0), 0);
    EXPECT_EQ(Me().GetLevelResetTimes(0), 0);
}

TEST_F(LevelOnline, AResetMissedThisMorningIsMadeUpAtOnce) {
    LogIn();
    // The last reset was at noon yesterday, so the one due at 05:00 today was missed. One request
    // comes from the start of the job and the second makes up for the missed hour.
    Record(R"({"levelResetTime": @})", {kNoon - 24 * kHour});
    Level().StartBackgroundJob();
    Pass(3);
    Settle();
    EXPECT_EQ(TakeRequests().size(), 2u);
}

TEST_F(LevelOnline, TheLeaveReplyEndsTheLevelOnlyWhenItSucceeded) {
    std::vector<int> ends;
    Messenger::AddListener(Messenger::eEvent::levelend,
                           Callback<int>(this, [&](int res) { ends.push_back(res); }));
    // Gives the reply handler an active component; no level is entered here.
    LevelComponentBase::OpenPanel(eInstanceLevelType::story);
    Level().OnResLeaveLevel(Json::Parse(R"({"code": 500})"));
    EXPECT_THAT(ends, IsEmpty());
    Level().OnResLeaveLevel(Json::Parse(R"({"code": 200})"));
    EXPECT_EQ(ends.size(), 1u);
}

}  // namespace
}  // namespace Tavrin::test
