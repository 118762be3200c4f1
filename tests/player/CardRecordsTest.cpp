#include <gmock/gmock.h>

#include <climits>

#include "player/SmallGame.h"
#include "player/records/EquipSmeltInstInfo.h"
#include "player/records/HeroGroupInstInfo.h"
#include "player/records/HeroInstInfo.h"
#include "player/records/ItemInstInfo.h"
#include "player/records/StatisticsInstInfo.h"
#include "player/records/TreasureInstInfo.h"

namespace Tavrin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Stock = ItemInstInfoBase;

class CardRecords : public OpenGame {
protected:
    static HeroInstInfo& Machao() { return *HeroInstInfo::byName("machao"); }
    static int Counted(EStatisticsEvent counter) { return StatisticsInstInfo::GetStatisticsCount(counter); }
};

TEST_F(CardRecords, ExperienceClimbsLevelsAndTheSurplusStaysAtTheCap) {
    EXPECT_EQ(Machao().addExp(50), 50);
    EXPECT_EQ(Machao().addExp(300), 50);
    EXPECT_EQ(Machao().level(), 3);
    EXPECT_EQ(std::tuple(Machao().PrevLevel(), Machao().PrevExp(), Machao().PrevNeedExp()),
              std::tuple(1, 50, 100));

    Machao().SetLevel(49);
    EXPECT_EQ(Machao().addExp(20000), 15150);
    EXPECT_EQ(Machao().addExp(1), 15150);
    EXPECT_EQ(Machao().level(), 50);
    // The result screen shows a card that gained nothing as it stands.
    EXPECT_EQ(std::tuple(Machao().PrevLevel(), Machao().PrevExp(), Machao().PrevNeedExp()),
              std::tuple(50, 15150, 5000));
    EXPECT_EQ(Counted(EStatisticsEvent::HeroLevel50Count), 1);
    EXPECT_EQ(HeroInstInfo::byName("catapult")->addExp(500), 0);
}

TEST_F(CardRecords, ARankUpSpendsEveryMaterialOrNone) {
    Stock::SetItemCount("soul", 1);
    EXPECT_FALSE(Machao().HeroRankUp());
    EXPECT_EQ(Stock::GetItemCount("jinbi"), 1000);

    Stock::AddItemCount("soul", 1);
    EXPECT_TRUE(HeroInstInfo::bHaveCanRankUpHero());
    EXPECT_TRUE(Machao().HeroRankUp());
    EXPECT_EQ(Machao().star(), 1);
    EXPECT_EQ(Stock::GetItemCount("jinbi"), 700);
    EXPECT_EQ(Stock::GetItemCount("soul"), 0);
    EXPECT_EQ(Counted(EStatisticsEvent::CostGold), 300);
    EXPECT_EQ(Counted(EStatisticsEvent::HeroStar1Count), 1);

    Machao().SetStar(99);
    EXPECT_EQ(Machao().star(), 7);
}

TEST_F(CardRecords, EquipmentAddsAttributesAndSkillLevels) {
    EXPECT_FLOAT_EQ(Machao().GetAttrFinal(EAttrType::atk), 25);
    EXPECT_FALSE(Machao().EquipRankUp(eEquipPos::Head));

    EXPECT_TRUE(Machao().EquipRankUp(eEquipPos::Hand));
    EXPECT_EQ(Stock::GetItemCount("iron"), 1);
    EXPECT_FLOAT_EQ(Machao().GetAttrFinal(EAttrType::atk), 60);
    EXPECT_EQ(Machao().GetSkillLevel("charge"), 2);
    EXPECT_EQ(Machao().GetSkillLevel("other"), 1);
    EXPECT_THAT(Machao().GetEquipNames(), ElementsAre("tigerSpear", "", "", "", "redHare"));
    EXPECT_EQ(Counted(EStatisticsEvent::ExclusiveCount), 1);
}

TEST_F(CardRecords, AHeroCarriesOneTreasureAndATreasureHasOneBearer) {
    EXPECT_TRUE(Stock::AddItemCount("scroll", 5));
    EXPECT_FALSE(Stock::AddItemCount("scroll", 1));
    const auto scroll = TreasureInstInfo::getInstInfo("scroll");
    const auto redHare = TreasureInstInfo::getInstInfo("redHare");

    scroll->SetBelong("caocao");
    scroll->SetBelong(" machao ");
    EXPECT_EQ(redHare->belong(), " ");
    EXPECT_FALSE(TreasureInstInfo::GetHeroEquipTreasureInstInfo("caocao"));
    EXPECT_THAT(Stock::GetEquipedTreasure(""), ElementsAre("scroll"));
    Machao().UpdateTreasureFunction();
    EXPECT_EQ(std::tuple(Machao().fei(), Machao().GetSkillLevel("any"), Machao().TreasureSkill()),
              std::tuple(3, 3, "insight"));
    EXPECT_TRUE(Machao().bShowTreasureRP());
    EXPECT_FALSE(HeroInstInfo::byName("caocao")->bShowTreasureRP());

    redHare->SetBelong("caocao");
    redHare->SetBelong("nobody");
    EXPECT_THAT(TakeErrors(), ElementsAre("cannot equip to hero:caocao", "cannot find hero:nobody"));
    EXPECT_FALSE(redHare->IsEquiped());
}

TEST_F(CardRecords, StocksRefuseBadAmountsAndSaturate) {
    EXPECT_FALSE(Stock::AddItemCount("jinbi", 0));
    EXPECT_FALSE(Stock::AddItemCount("unknown", 1));
    EXPECT_FALSE(Stock::RemoveItemCount("jinbi", -5));
    EXPECT_FALSE(Stock::RemoveItemCount("iron", 4));
    EXPECT_TRUE(Stock::AddItemCount("jinbi", INT_MAX));
    EXPECT_EQ(Stock::GetItemCount("jinbi"), INT_MAX);

    ASSERT_EQ(Stock::GetItemsByType(EItemType::other).size(), 1u);
    EXPECT_EQ(Stock::GetItemsByType(EItemType::other).front()->name(), "soul");
    EXPECT_EQ(Stock::GetItemsByType(EItemType::equip).size(), 1u);
    EXPECT_TRUE(Stock::RemoveItemCount("iron", 3));
    EXPECT_TRUE(Stock::GetItemsByType(EItemType::equip).empty());
}

TEST_F(CardRecords, TheTreasureListHoldsTheOwnedTreasuresAndThenStocksOfTreasureItems) {
    AddRows("Item", R"([{"name": "sealedBox", "type": "treasure"}])");
    ASSERT_TRUE(Stock::AddItemCount("sealedBox", 2, false));
    ASSERT_TRUE(Stock::AddItemCount("scroll", 1, false));
    std::vector<std::string> names;
    for (const auto& listed : Stock::GetItemsByType(EItemType::treasure)) names.push_back(listed->name());
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), "sealedBox");
    EXPECT_THAT(names, testing::Contains("scroll"));

    ASSERT_TRUE(Stock::RemoveItemCount("sealedBox", 2));
    names.clear();
    for (const auto& listed : Stock::GetItemsByType(EItemType::treasure)) names.push_back(listed->name());
    EXPECT_THAT(names, testing::Not(testing::Contains("sealedBox")));
}

TEST_F(CardRecords, ANewDeckIsEmptyAndKeepsAnyName) {
    const std::string name = R"(a"b\';--卡)";
    const auto deck = HeroGroupInstInfo::AddNewGroup("新卡组", ECampType::shu);
    EXPECT_EQ(deck->groupName(), "新卡组3");
    EXPECT_TRUE(deck->listCardNames().empty());
    EXPECT_TRUE(deck->AddCard(HeroInstInfo::byName("machao")));
    EXPECT_FALSE(deck->AddCard(HeroInstInfo::byName("machao")));
    deck->Rename(name);

    ASSERT_TRUE(OpenSave());
    EXPECT_EQ(HeroGroupInstInfo::byID(3)->groupName(), name);
    EXPECT_EQ(HeroGroupInstInfo::byID(3)->heros(), "machao");
}

TEST_F(CardRecords, TheDefaultDeckIsTheChosenOneOrTheFirstThatFits) {
    const std::vector six(6, HeroInstInfo::byName("machao"));
    EXPECT_FALSE(HeroGroupInstInfo::GetDefaultHeroGroup(ECampType::shu));
    HeroGroupInstInfo::AddNewGroup("UnifyLevelGroupNameHard", ECampType::shu, six);
    HeroGroupInstInfo::AddNewGroup("first", ECampType::shu, six);
    HeroGroupInstInfo::SetDefaultHeroGroup(ECampType::shu,
                                           HeroGroupInstInfo::AddNewGroup("chosen", ECampType::shu));

    ASSERT_TRUE(OpenSave());
    EXPECT_EQ(HeroGroupInstInfo::GetDefaultHeroGroup(ECampType::shu)->groupName(), "chosen");
    HeroGroupInstInfo::byName("chosen")->Delete();
    HeroGroupInstInfo::AddNewGroup("heir of the id", ECampType::wu);
    EXPECT_EQ(HeroGroupInstInfo::GetDefaultHeroGroup(ECampType::shu)->groupName(), "first");
    EXPECT_EQ(HeroGroupInstInfo::GetDefaultHeroGroup(ECampType::all)->groupName(), "first");
}

TEST_F(CardRecords, SmeltingKeepsTheFirstRollAndAsksAboutLaterOnes) {
    double draw = 0.5;
    engine::Random::SetSource([&] { return draw; });
    EXPECT_FALSE(EquipSmeltInstInfo::PayAndSmelt("machao", eEquipPos::Hand));
    Stock::AddItemCount("xilianshi", 2);
    EXPECT_TRUE(EquipSmeltInstInfo::PayAndSmelt("machao", eEquipPos::Hand));
    EXPECT_EQ(Stock::GetItemCount("jinbi"), 0);
    const auto smelt = EquipSmeltInstInfo::byName("machao", eEquipPos::Hand);
    smelt->SaveSmelt();
    EXPECT_FLOAT_EQ(Machao().GetAttrFinal(EAttrType::atk), 25 + 2 * 10);

    draw = 0;
    EquipSmeltInstInfo::Smelt("machao", eEquipPos::Hand);
    EXPECT_TRUE(smelt->IsNeedSure());
    smelt->GiveUpSmelt();
    EXPECT_EQ(smelt->smeltType1(), "atk");
    EquipSmeltInstInfo::Smelt("machao", eEquipPos::Hand);
    smelt->SaveSmelt();
    EXPECT_THAT(DumpSave(), HasSubstr("smeltType2=hpMax smeltValue2=50 smeltType1toBe=  smeltValue1toBe=0"));
}

TEST_F(CardRecords, EachPositionHasItsOwnSmeltingOdds) {
    using enum EAttrType;
    // The last roll, of 0 to 99, that gives each attribute.
    const std::array types = {hpMax, speed, atkSpeed, atk, def, cri, criB};
    const std::map<eEquipPos, std::array<int, 7>> lastRolls = {
        {eEquipPos::Hand, {9, 14, 39, 69, 84, 94, 99}},
        {eEquipPos::Head, {29, 34, 39, 54, 79, 89, 99}},
        {eEquipPos::Body, {24, 34, 44, 54, 84, 89, 99}},
        {eEquipPos::Foot, {14, 44, 54, 79, 89, 94, 99}}};
    for (const auto& [pos, last] : lastRolls) {
        for (int roll = 0; roll < 100; ++roll) {
            engine::Random::SetSource([roll] { return (roll + 0.5) / 100; });
            EXPECT_EQ(EquipSmeltInstInfo::RandomAttrType(pos),
                      types[std::ranges::lower_bound(last, roll) - last.begin()])
                << roll;
        }
    }
}

}  // namespace
}  // namespace Tavrin::test
