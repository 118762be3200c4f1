/*
 * Runs shop, hero, equipment and skill records against small tables built in memory on top of a
 * save fixture. SetUp lays down the items, heroes and offers, and each test adds the further rows
 * it needs. Items and heroes are handed out through the instance classes and read back there, so a
 * test sees the same state that a purchase or a combination changes. Order matters for offers tied
 * to a level: once they have been asked for, rows added later go unseen.
 */
#include "data/DataTest.h"
#include "data/records/item/EquipNeedInfo.h"
#include "data/records/level/LevelInfo.h"
#include "data/records/meta/HeroShopInfo.h"
#include "data/records/skill/SkillInfo.h"
#include "player/records/ConfigInstInfo.h"
#include "player/records/HeroInstInfo.h"
#include "player/records/ItemInstInfoBase.h"
#include "player/records/LevelInstInfo.h"
#include "support/SaveFixture.h"

namespace Tavrin {
namespace {

// The records whose answers depend on what the player owns.
class PlayerRecordsTest : public test::SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        AddRows("Item", R"([{"name": "baozi"}, {"name": "iron"}])");
        AddRows("Hero",
                R"([{"name": "machao"}, {"name": "gift"}, {"name": "earned"}, {"name": "announced"}])");
        AddRows("HeroShop", R"([{"name": "machao", "price": 120, "moneyType": "baozi"},
                                {"name": "gift", "price": 0, "moneyType": "baozi"},
                                {"name": "earned", "reqLevel": "pass"}, {"name": "announced", "reqLevel": "pass"}])");
    }

    static std::vector<std::string> OnSale() { return Names(HeroShopInfo::getHeros()); }
    static void Give(const char* item, int count) { ItemInstInfoBase::AddItemCount(item, count, false); }
    static int Owned(const char* item) { return ItemInstInfoBase::GetItemCount(item); }
};

TEST_F(PlayerRecordsTest, OffersUnlockWithTheirLevel) {
    AddRow("Level", {{"name", "pass"}, {"type", "story"}});
    EXPECT_THAT(OnSale(), ElementsAre("machao", "gift"));
    // An announced offer goes on sale before its level is passed, while owning gift takes it off
    // the list.
    ConfigInstInfo::setNewShopHero("announced", true);
    HeroInstInfo::AddNew("gift", true);
    EXPECT_THAT(OnSale(), ElementsAre("machao", "announced"));
    LevelInstInfo::SetLevelStar(LevelInfo::datasByName()["pass"], 1, eInstanceLevelType::story);
    EXPECT_THAT(OnSale(), ElementsAre("machao", "earned", "announced"));
    // Two offers name this level, and the first row answers.
    EXPECT_EQ(HeroShopInfo::GetInfoByReqLevel("pass")->name(), "earned");
    AddRow("HeroShop", {{"name", "late"}, {"reqLevel", "later"}});
    EXPECT_EQ(HeroShopInfo::GetInfoByReqLevel("later"), nullptr) << "offers are gathered once";
}

TEST_F(PlayerRecordsTest, AHeroIsPaidForOnceAndOnlyWhenGiven) {
    AddRow("HeroShop", {{"name", "rowless"}, {"price", 10}, {"moneyType", "baozi"}});
    Give("baozi", 100);
    // Each name fails for its own reason: machao costs 120 with 100 in hand, gift has a price of
    // 0, rowless has an offer but no Hero row, and unknown has no offer at all.
    for (const char* hero : {"machao", "gift", "rowless", "unknown"}) {
        HeroShopInfo::Buy(hero);
        EXPECT_FALSE(HeroInstInfo::HasHero(hero)) << hero;
    }
    EXPECT_EQ(Owned("baozi"), 100);
    EXPECT_THAT(TakeErrors(), testing::Contains(HasSubstr("rowless")));

    // Now 300 are owned. The first purchase takes 120 and leaves 180; the second finds the hero
    // owned and takes nothing.
    Give("baozi", 200);
    HeroShopInfo::Buy("machao");
    HeroShopInfo::Buy("machao");
    EXPECT_TRUE(HeroInstInfo::HasHero("machao"));
    EXPECT_EQ(Owned("baozi"), 180);
}

TEST_F(PlayerRecordsTest, CombiningIgnoresEmptyMaterials) {
    // Only the first material is filled in, and the absent ones must not block the combination. It
    // takes 3 of 5 and leaves 2, too few for another.
    AddRow("EquipNeed", {{"name", "sword"}, {"item1", "iron"}, {"count1", 3}});
    const auto need = EquipNeedInfo::datasByName()["sword"];
    Give("iron", 5);
    ASSERT_TRUE(need->bCanCombine());
    need->UseCombineItem();
    EXPECT_EQ(Owned("iron"), 2);
    EXPECT_FALSE(need->bCanCombine());
}

TEST_F(PlayerRecordsTest, SkillDescriptionsUseTheHerosValues) {
    AddRow("HeroAttr", {{"name", "machao"}, {"atk", 100}, {"atkSpeed", 1.5}, {"cri", 0.25}, {"criB", 2}});
    AddRow("Skill", {{"name", "thrust"}, {"describe", "thrust"}});
    // With lv at 1 the first formula gives 100 * 1.5 + 1 * 10 = 160, and the second 0.25 * 2 =
    // 0.5.
    AddText("thrust", "{atk*atkSpeed+lv*10} and {cri*criB,1}");
    HeroInstInfo::AddNew("machao", true);
    EXPECT_EQ(SkillInfo::byName()["thrust"]->GetSkillDesc(HeroInstInfo::byName("machao").get()),
              "160 and 0.5");
}

}  // namespace
}  // namespace Tavrin
