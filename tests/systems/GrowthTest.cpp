/*
 * Checks how skills, equipment, spirits, runes and totems grow through requests to the server. The
 * tests share a two-level skill series that SetUp adds before the skill system reads its table.
 * The hero starts at level 10, and the kLevelUp reply raises him to 11, which shows that the
 * update in an answer was applied whatever the request was about. Several tests send a refused
 * request before an accepted one, so that state left by the refusal would show.
 */
#include "data/records/skill/SkillEnums.h"
#include "systems/SystemsFixture.h"
#include "systems/growth/SystemItemBag.h"
#include "systems/growth/SystemRune.h"
#include "systems/growth/SystemSkill.h"
#include "systems/growth/SystemSpirit.h"
#include "systems/growth/SystemTotem.h"

namespace Tavrin::test {
namespace {

class Growth : public SystemsFixture {
protected:
    void SetUp() override {
        SystemsFixture::SetUp();
        // Level 2 is added before level 1, so Fire finds the right entry only if the series is put
        // in order by level. The ids become 12 and 11, the learn levels 20 and 10.
        for (const int level : {2, 1}) {
            AddRow("Skill", {{"id", 10 + level},
                             {"name", "fire" + std::to_string(level)},
                             {"series", "fire"},
                             {"level", level},
                             {"learnLevel", 10 * level},
                             {"type", static_cast<int>(eSkillType::summoner)}});
        }
        // Init comes after the rows, since it builds the series from them.
        skills().Init();
    }

    SystemSkill& skills() { return GameManager::SkillSys(); }
    const SystemSkill::SummonSkill& Fire(int level) {
        return skills().SummonSkillDict().at("fire").at(level - 1);
    }
};

TEST_F(Growth, ASkillOperationThatIsNotSentLeavesNothingBehind) {
    // This fails for want of a connection. If it left the system busy, the same call after the
    // login would fail as well.
    EXPECT_FALSE(skills().EquipSkill(this, Note(), Fire(1)));
    LogIn();
    // Level 2 asks for hero level 20, and the hero has 10.
    EXPECT_FALSE(skills().LearnSkill(this, Note(), Fire(2))) << "the hero's level is too low";

    server.Reply("area.skillHandler.operation", R"({"code":200,"update":[{"t":"u","k":"k7.11","v":1}]})");
    EXPECT_TRUE(skills().EquipSkill(this, Note(), Fire(1)));
    EXPECT_FALSE(skills().EquipSkill(this, Note(), Fire(1))) << "busy";
    ExpectSent(R"(area.skillHandler.operation {"uid":"u1001","skillId":11,"oprCode":2})");
    // Addresses are compared: the equipped skill is the entry in the dictionary itself, not a
    // copy.
    EXPECT_EQ(skills().GetEquipedSummonSkill(), &Fire(1));

    std::vector<std::string> flags;
    // Upgrade is given the skill the player has, 11, and requests the next of its series, 12. It
    // reports through its own callback and adds nothing to answers.
    skills().Upgrade(11, [&](const std::string& flag) { flags.push_back(flag); }, {});
    ExpectSent(R"(area.skillHandler.operation {"uid":"u1001","skillId":12,"oprCode":0})");
    EXPECT_THAT(flags, ElementsAre("upGradeSuccess"));
    // The three refused calls have told their caller by returning false, so the accepted one is
    // alone here.
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(Growth, WingsAreStrengthenedAndWorn) {
    LogIn();
    GameManager::ItemBagSys().ReqStrengthenWing(this, Note());
    ExpectSent("area.itemHandler.strengthenWing {}");
    EXPECT_EQ(Me().GetWingLevel(), 1);
    server.Reply("area.itemHandler.updateEquipment", kLevelUp);
    GameManager::ItemBagSys().ReqEquipUpdate("weapon", this, true, Note());
    // The flag passed as true travels as the number 1.
    ExpectSent(R"(area.itemHandler.updateEquipment {"slot":"weapon","oneClick":1})");
    EXPECT_EQ(Me().GetHeroLevel(), 11);
    EXPECT_THAT(answers, ElementsAre(true, true));
}

TEST_F(Growth, AnItemNamesAtMostThreeSources) {
    Configure("Item", R"([{"id":1,"name":"a","getMode":"StoryLevel","getModeValue":"5#5#6#7#8"},
        {"id":2,"name":"b","getMode":"Shop","getModeValue":"east#west"},
        {"id":3,"name":"c","getMode":"StoryLevel","getModeValue":"x"}])");
    const auto levels = SystemItemBag::GetItemGainInfo(1).value();
    ASSERT_EQ(levels.size(), 3u);
    // 7 can be last of three only if the repeated 5 is dropped before the list is cut: 5, 6, 7.
    // Cutting first would end in 6.
    EXPECT_EQ(levels.back().LevelId, 7);
    EXPECT_EQ(SystemItemBag::GetItemGainInfo(2)->at(0).ChapLocName, "west");
    // A level that is not a number throws to the caller instead of being skipped.
    EXPECT_THROW(SystemItemBag::GetItemGainInfo(3), std::invalid_argument);
    TakeErrors();
}

TEST_F(Growth, SpiritsGrowWithoutABag) {
    LogIn();
    server.Reply("area.spiritHandler.awake", kLevelUp);
    // The test adds no spirit called s1: its id goes to the server as given, and the update is
    // applied without it.
    GameManager::SpiritSys().ReqAwakeSpirit("s1", 2, this, Note());
    ExpectSent(R"(area.spiritHandler.awake {"objId":"s1","awakeTimes":2})");
    EXPECT_EQ(Me().GetHeroLevel(), 11);
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(Growth, QualitiesMapToNumbersAndBack) {
    // apply spreads the pair over the two parameters of QualityToNum, so each number from 1 to 13
    // has to survive the way there and back.
    for (int number = 1; number <= 13; ++number)
        EXPECT_EQ(std::apply(SystemSpirit::QualityToNum, SystemSpirit::NumToQuality(number)), number);
    EXPECT_EQ(SystemSpirit::NumToQuality(6), std::pair(3, 2));
    // Input out of range is answered, not refused: 20 gives the pair (5, 0), and quality 0 gives
    // 1.
    EXPECT_EQ(SystemSpirit::NumToQuality(20), std::pair(5, 0));
    EXPECT_EQ(SystemSpirit::QualityToNum(0, 4), 1);
}

TEST_F(Growth, OnlyAnAcceptedRuneChangesThePower) {
    LogIn();
    // The refusal has to come first. The flag stays set once a rune is accepted, so the other
    // order could not show that 500 leaves it alone.
    for (const int code : {500, 200}) {
        server.Reply("area.runeHandler.equipRune", Json::Object({{"code", code}}).ToString());
        GameManager::RuneSys().ReqEquipRune(1, 2, 3);
        ExpectSent(R"(area.runeHandler.equipRune {"fiveElement":1,"index":2,"runeId":3})");
        EXPECT_EQ(GameManager::RuneSys().NeedRecountPower, code == 200);
    }
}

TEST_F(Growth, ATotemRewardIsDueAfterItsHoursAndMayBeRefused) {
    Configure("Totem", R"([{"id":1,"rewardtime":8}])");
    // Totem 1 is due eight hours after its start, one second past noon. Totem 9 started long ago
    // but has no row, and must not count as due.
    Record(R"({"totem":{"9":{"acttime":"1"},"1":{"acttime":"@"}}})", {kNoon - 8 * kHour + 1000});
    EXPECT_FALSE(SystemTotem::CanTotemGetReward());
    // This is the very moment at which the eight hours are full, so the limit itself is included.
    SetServerClock(kNoon + 1000);
    EXPECT_TRUE(SystemTotem::CanTotemGetReward());

    LogIn();
    // The refused claim is answered with false and must not stand in the way of the second.
    for (const char* reply : {R"({"code":500})", kLevelUp}) {
        server.Reply("area.totemHandler.getTotemReward", reply);
        GameManager::TotemSys().ReqGetTotemReward(this, Note(), "1");
        ExpectSent(R"(area.totemHandler.getTotemReward {"totemId":"1"})");
    }
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_EQ(Me().GetHeroLevel(), 11);
}

}  // namespace
}  // namespace Tavrin::test
