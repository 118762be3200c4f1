/*
 * Plays through the player's records on the small game's tables and checks the rules that join
 * them: stars open levels and modes, a win starts a cooldown, and a new unify draw clears what
 * hung on the old one. Tests move time in two ways, by the device clock and by the server's time,
 * and the daily rules follow the latter. Several tests reopen the save midway to prove that a
 * state was stored and not just held in memory.
 */
#include <gmock/gmock.h>

#include "data/records/level/ChapterAwardInfo.h"
#include "engine/time/Clock.h"
#include "player/SmallGame.h"
#include "player/records/ConfigInstInfo.h"
#include "player/records/GuideInstInfo.h"
#include "player/records/HeroGroupInstInfo.h"
#include "player/records/ItemInstInfo.h"
#include "player/records/LevelInstInfo.h"
#include "player/records/ShopItemInstInfo.h"
#include "player/records/SigninInstInfo.h"
#include "player/records/StatisticsInstInfo.h"
#include "player/records/SystemLevelInfo.h"

namespace Tavrin::test {
namespace {

using base::DateTime;
using testing::ElementsAre;
using testing::HasSubstr;
using Mode = eInstanceLevelType;
using Award = AwardInstInfo;
using Day = SigninInstInfo::eSignInState;

constexpr auto kNormal = LevelInfo::eDiff::normal;

using ProgressRecords = OpenGame;

TEST_F(ProgressRecords, StoryResultsOpenLevelsAndModes) {
    EXPECT_TRUE(SystemLevelInfo::IsNewChapter(ECampType::wei, kNormal, 1, Mode::story));
    // A result of 0 stars is a loss: the chapter no longer counts as new, but neither the next
    // level nor free mode opens.
    LevelInstInfo::SetLevelStar(Level("wei1"), 0, Mode::story);
    EXPECT_FALSE(SystemLevelInfo::IsNewChapter(ECampType::wei, kNormal, 1, Mode::story));
    EXPECT_FALSE(SystemLevelInfo::CanPlay("wei2", Mode::story));
    EXPECT_FALSE(SystemLevelInfo::CanPlay("wei1", Mode::free));

    LevelInstInfo::SetLevelStar(Level("wei1"), 3, Mode::story);
    LevelInstInfo::SetLevelStar(Level("wei1"), 1, Mode::free);
    EXPECT_TRUE(SystemLevelInfo::CanPlay("wei2", Mode::story));
    EXPECT_TRUE(SystemLevelInfo::CanPlay("wei1", Mode::free));
    // Winning wei1 is not enough for the challenge level; it opens only after wei2 is won in story
    // mode below.
    EXPECT_FALSE(SystemLevelInfo::CanPlay("hold", Mode::challenge));

    LevelInstInfo::SetLevelStar(Level("wei2"), 2, Mode::story);
    EXPECT_TRUE(SystemLevelInfo::CanPlay("hold", Mode::challenge));
    EXPECT_FALSE(SystemLevelInfo::IsChallengeModeLock());
    EXPECT_TRUE(SystemLevelInfo::IsEndlessModeLock());
    // Stars are summed per mode: 3 + 2 = 5 for story, while the 1 star from free mode stays apart.
    EXPECT_EQ(SystemLevelInfo::getStars("wei", kNormal, 1, Mode::story), 5);
    EXPECT_EQ(SystemLevelInfo::getStars("wei", kNormal, 1, Mode::free), 1);
}

TEST_F(ProgressRecords, SkippingACooldownCostsOneBaoziForEachStartedTenMinutes) {
    const DateTime won(2026, 1, 3, 12);
    const auto level = Level("wei1");
    LevelInstInfo::SetLevelStar(level, 1, Mode::story);
    // Above zero the cost is left / 600 + 1 in whole numbers: 599 gives 1, 600 gives 2 and 2700
    // gives 5. By that rule 900000 would give 1501, but the cost stops at 800. The 2700 comes last
    // on purpose for the steps below: it leaves the clock at the moment of the win, with a cost of
    // 5.
    for (const auto& [left, cost] : {std::pair(0, 0), {1, 1}, {599, 1}, {600, 2}, {900000, 800}, {2700, 5}}) {
        engine::Clock::Set(won.AddMinutes(45).AddSeconds(-left));
        EXPECT_EQ(LevelInstInfo::GetCost(level, Mode::story), cost) << left;
    }

    ItemInstInfo::SetCount("baozi", 4);
    // Four baozi do not cover the cost of 5, and the refusal must take none: 4 + 2 - 5 leaves the
    // 1 checked below.
    EXPECT_FALSE(LevelInstInfo::ResetCooldown(level, Mode::story));
    ItemInstInfo::AddBaozi(2);
    EXPECT_TRUE(LevelInstInfo::ResetCooldown(level, Mode::story));
    EXPECT_EQ(ItemInstInfo::GetItemCount("baozi"), 1);
    EXPECT_EQ(LevelInstInfo::GetCooldownLeftTime(level, Mode::story), 0);
}

TEST_F(ProgressRecords, AUnifyRunIsDrawnInOrderAndEndsAtItsLastStage) {
    const auto run = LevelInstInfo::getUnifyLevels(kNormal);
    ASSERT_EQ(run.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        // A star of -1 marks a stage not yet played, as distinct from 0 for one that was lost.
        EXPECT_EQ(std::pair(run[i]->stage(), run[i]->star()), std::pair(i + 1, -1));
        // The draw keeps the order of the levels' indexes, so no level can appear twice in a run.
        EXPECT_TRUE(i == 0 || run[i - 1]->index() < run[i]->index());
    }
    LevelInstInfo::SetLevelStar(run[0]->levelInfo(), 2, Mode::unify);
    LevelInstInfo::SetLevelStar(run[1]->levelInfo(), 0, Mode::unify);
    // Only the won stage counts. Stage 2 was lost, so it may be played again while stage 3 stays
    // shut.
    EXPECT_EQ(LevelInstInfo::getUnifyCurStage(kNormal), 1);
    EXPECT_TRUE(LevelInstInfo::CanPlayUnifyLevel(run[1], run[0]));
    EXPECT_FALSE(LevelInstInfo::CanPlayUnifyLevel(run[2], run[1]));

    // Playing the last stage ends the run and counts it, even with 0 stars.
    LevelInstInfo::SetLevelStar(run[7]->levelInfo(), 0, Mode::unify);
    EXPECT_EQ(StatisticsInstInfo::GetStatisticsCount(EStatisticsEvent::ModeUnifyNormalCount), 1);

    // A difficulty with too few levels gives an empty run and one logged error, so callers must
    // expect an empty list.
    EXPECT_TRUE(LevelInstInfo::getUnifyLevels(LevelInfo::eDiff::hard).empty());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("too few unify levels")));
}

TEST_F(ProgressRecords, ANewUnifyDrawClearsTheStoredRunItsDeckAndItsBoxes) {
    // Asking for the levels draws and stores the run, which gives the reset something to clear.
    LevelInstInfo::SetLevelStar(LevelInstInfo::getUnifyLevels(kNormal)[0]->levelInfo(), 3, Mode::unify);
    HeroGroupInstInfo::AddNewGroup(HeroGroupInstInfo::getUnifyLevelGroup(kNormal), ECampType::all);
    const auto boxes = ChapterAwardInfo::getAwardInfo("all", 1);
    Award::setAwardState(boxes, Award::eAwardType::unify, kNormal, 1, Award::eAwardState::canGet);
    EXPECT_EQ(Award::byName("unifyBoxes", Award::eAwardType::unify)->awardToJson(kNormal, 1).ToString(),
              R"({"exclusives":{"tigerSpear":1}})");

    ASSERT_TRUE(OpenSave());
    const std::string before = DumpSave();
    // This test has not set a server time yet, so the reset is refused and must leave the whole
    // save as it was.
    EXPECT_FALSE(LevelInstInfo::CanResetUnfiyLevel(kNormal));
    LevelInstInfo::ResetUnifyLevel(kNormal, false);
    EXPECT_EQ(DumpSave(), before);

    SetServerTime(DateTime(2026, 1, 3, 23));
    EXPECT_TRUE(LevelInstInfo::CanResetUnfiyLevel(kNormal));
    LevelInstInfo::ResetUnifyLevel(kNormal, false);
    // Eight and not sixteen: the new run takes the place of the old one.
    EXPECT_EQ(LevelInstInfo::datas().Count(), 8);
    EXPECT_EQ(LevelInstInfo::getUnifyCurStage(kNormal), 0);
    // The deck of the old run is gone, and the two other groups stay.
    EXPECT_EQ(HeroGroupInstInfo::datas().Count(), 2);
    EXPECT_EQ(Award::datas().Count(), 0);
    EXPECT_FALSE(ConfigInstInfo::HasAwards(Award::eAwardType::unify, kNormal, "all"));
    EXPECT_FALSE(LevelInstInfo::CanResetUnfiyLevel(kNormal));
    // The reset at 23:00 used up that day. Little more than an hour later the date has changed, so
    // the limit is the calendar day and not 24 hours.
    SetServerTime(DateTime(2026, 1, 4, 0, 1));
    EXPECT_TRUE(LevelInstInfo::CanResetUnfiyLevel(kNormal));
}

TEST_F(ProgressRecords, AwardBoxesOnlyMoveForwardAndDriveTheRedDot) {
    using enum Award::eAwardState;
    constexpr auto kStory = Award::eAwardType::story;
    const auto boxes = ChapterAwardInfo::getAwardInfo("wei", 1);
    // A box cannot be taken before it has been earned.
    EXPECT_FALSE(Award::setAwardState(boxes, kStory, kNormal, 1, alreadyGet));
    // This chapter has no sixth box, so the call is refused.
    EXPECT_FALSE(Award::setAwardState(boxes, kStory, kNormal, 6, canGet));
    for (int box = 1; box <= 3; ++box) EXPECT_TRUE(Award::setAwardState(boxes, kStory, kNormal, box, canGet));
    EXPECT_FALSE(Award::setAwardState(boxes, kStory, kNormal, 1, canGet));

    for (int box = 1; box <= 3; ++box) {
        // Checked before each box is taken: the red dot must last until the third one is gone.
        EXPECT_TRUE(ConfigInstInfo::HasAwards(kStory, kNormal, "wei"));
        EXPECT_FALSE(Award::isAllAwardGot(boxes, kStory, kNormal));
        EXPECT_TRUE(Award::setAwardState(boxes, kStory, kNormal, box, alreadyGet));
    }
    // The count rose to 3 and fell with each box taken; its key stays in place at 0.
    EXPECT_EQ(ConfigInstInfo::awardJSON().ToString(), R"({"story_wei_1":0})");
    EXPECT_TRUE(Award::isAllAwardGot(boxes, kStory, kNormal));
}

TEST_F(ProgressRecords, EndlessBestsAndNewHeroMarks) {
    EXPECT_FALSE(ConfigInstInfo::UpdateEndlessRecord("wu", 0));
    EXPECT_TRUE(ConfigInstInfo::UpdateEndlessRecord("wu", 7));
    // Equalling a record does not beat it.
    EXPECT_FALSE(ConfigInstInfo::UpdateEndlessRecord("wu", 7));
    // The statistic holds the best result, so the repeated 7 is not added to it.
    EXPECT_EQ(StatisticsInstInfo::GetStatisticsCount(EStatisticsEvent::Endless_wu), 7);

    ConfigInstInfo::setNewShopHero("machao", true);
    ConfigInstInfo::setNewShopHero("lvbu", true);
    ConfigInstInfo::fixedNewShopHeroBug();
    // The repair clears machao's mark and keeps lvbu's, which is why there is still a new hero to
    // show.
    EXPECT_EQ(ConfigInstInfo::newShopHeroJSON().ToString(), R"({"machao":0,"lvbu":1})");
    EXPECT_TRUE(ConfigInstInfo::HasNewHeros());
}

TEST_F(ProgressRecords, ATriggeredTutorialStepWaitsForItsTrigger) {
    AddRows("Guide", R"([{"GuideID": 1}, {"GuideID": 2, "TriggerType": "PanelShow"}])");
    EXPECT_EQ(GuideInstInfo::GetGuideStatus(1), EGuideStatus::UnStart);
    // Both steps get the same status, yet only the one without a trigger becomes active at once.
    for (const int step : {1, 2}) GuideInstInfo::SetGuideStatus(step, EGuideStatus::UnCompleted);
    EXPECT_TRUE(GuideInstInfo::byGuideID(1)->bActived());
    EXPECT_FALSE(GuideInstInfo::byGuideID(2)->bActived());
    GuideInstInfo::byGuideID(2)->SetBActived(true);
    EXPECT_TRUE(GuideInstInfo::byGuideID(2)->bActived());
}

TEST_F(ProgressRecords, TheExclusiveShopChangesWithTheServersDay) {
    std::vector<int> prices;
    std::set<std::string> names;
    for (const auto& slot : ShopItemInstInfo::getListShopExclusives()) {
        prices.push_back(slot->buyPrice());
        names.insert(slot->itemName());
        slot->SetBSellOut(true);
    }
    EXPECT_THAT(prices, ElementsAre(20, 20, 50, 50, 50, 100, 100, 100));
    // A set drops duplicates, so 8 names mean that no item fills two slots.
    EXPECT_EQ(names.size(), 8u);

    ASSERT_TRUE(OpenSave());
    // Moving the device clock a month ahead must not renew the shop; only a new day on the server
    // does.
    engine::Clock::Set(DateTime(2026, 2, 1));
    EXPECT_TRUE(ShopItemInstInfo::getListShopExclusives()[0]->bSellOut());
    SetServerTime(DateTime(2026, 1, 3, 23));
    EXPECT_TRUE(ShopItemInstInfo::getListShopExclusives()[0]->bSellOut());
    SetServerTime(DateTime(2026, 1, 4, 1));
    EXPECT_FALSE(ShopItemInstInfo::getListShopExclusives()[0]->bSellOut());
}

TEST_F(ProgressRecords, OneDayIsFreeEachDayAndCatchUpsGetDearer) {
    EXPECT_FALSE(SigninInstInfo::check2Reset(false));
    SetServerTime(DateTime(2026, 1, 7, 12));
    ASSERT_TRUE(SigninInstInfo::check2Reset(false));
    EXPECT_TRUE(SigninInstInfo::canSigninToday());
    EXPECT_EQ(SigninInstInfo::StateDict()[2], Day::canResignLater);
    // Day 1 is still open, and day 2 cannot be caught up before it.
    EXPECT_FALSE(SigninInstInfo::signin(2, 7));

    std::vector<int> costs;
    for (int day = 1; day <= 7; ++day) {
        costs.push_back(SigninInstInfo::signinCost(day, 7));
        EXPECT_TRUE(SigninInstInfo::signin(day, 7));
        // The first sign-in, on day 1, uses up the day's free one, so each of the six that follow
        // has a price.
        EXPECT_FALSE(SigninInstInfo::canSigninToday());
    }
    EXPECT_THAT(costs, ElementsAre(0, 2, 4, 8, 20, 50, 50));
    // Day 8 lies beyond today, the 7th, and cannot be signed in advance.
    EXPECT_FALSE(SigninInstInfo::signin(8, 7));
    // Seven days were signed but only the free one counts here; the paid ones do not.
    EXPECT_EQ(StatisticsInstInfo::GetStatisticsCount(EStatisticsEvent::SignDay), 1);

    SetServerTime(DateTime(2026, 1, 8, 0, 1));
    EXPECT_TRUE(SigninInstInfo::canSigninToday());
    EXPECT_EQ(SigninInstInfo::signinCost(8, 8), 0);

    // A new month empties the calendar, both the signed and the caught-up days.
    SetServerTime(DateTime(2026, 2, 1, 12));
    ASSERT_TRUE(SigninInstInfo::check2Reset(false));
    EXPECT_EQ(SigninInstInfo::signedDays() + SigninInstInfo::resignDays(), 0);
    EXPECT_TRUE(SigninInstInfo::canSigninToday());
}

}  // namespace
}  // namespace Tavrin::test
