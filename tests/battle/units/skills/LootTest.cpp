/*
 * Checks what a drop table hands out and how dropped objects behave on the field. The Drops tests
 * write their rows first and build the DropTable afterwards, because building it already reads
 * them; then they roll it with a seeded or fixed generator. The Loot tests put one object on the
 * field and let time pass until its handle turns false, which means the object is gone.
 */
#include "battle/scene/level/SystemLevel.h"
#include "battle/units/loot/DropOutObject.h"
#include "battle/units/loot/DropTable.h"
#include "battle/units/loot/faliqiu.h"
#include "battle/units/skills/SkillFixture.h"
#include "core/GameManager.h"
#include "player/records/TreasureInstInfo.h"
#include "support/SaveFixture.h"

namespace Tavrin::test {
namespace {

using testing::UnorderedElementsAre;

using Drops = SaveFixture;
using Loot = BattleFixture;

TEST_F(Drops, ChanceItemsDrawInOrderFromTheSharedGeneratorAndCountsStayBelowTheirBound) {
    // Seed 100 draws about 9690, 1590 and 6670.
    AddRow("DropTable", {{"name", "t"},
                         {"items", "a|1_1-9000,b|2_2-2000,c|1_1-0"},
                         {"items100rate", "gold|1_3"},
                         {"exp", 50}});
    const DropTable table("t");
    EXPECT_EQ(table.Count(), 5);
    // 9690 is above 9000, so a fails; 1590 is within 2000, so b drops; 6670 is above 0, so c
    // fails. Gold needs no draw to pass.
    const DropTable::Counts first = table.doDropItem();
    EXPECT_THAT(first.Keys(), ElementsAre("b", "gold"));
    EXPECT_EQ(first.ValueOr("b"), 2);

    std::set<int> gold;
    // 50 rolls are enough to meet both counts. The upper bound 3 is left out, yet equal bounds
    // such as 2_2 still give 2.
    for (int roll = 0; roll < 50; ++roll) gold.insert(table.doDropItem().ValueOr("gold"));
    EXPECT_THAT(gold, ElementsAre(1, 2));
    EXPECT_EQ(DropTable("unknown").Count(), 0);
}

TEST_F(Drops, AnOwnedTreasureNeverDrops) {
    AddRows("Treasure", R"([{"name": "owned"}, {"name": "new"}])");
    AddRow("DropTable", {{"name", "t"}, {"treasures", "owned|1_1-10000,new|1_1-10000"}});
    ASSERT_TRUE(TreasureInstInfo::AddNewTreasure("owned", false));
    EXPECT_THAT(DropTable("t").doDropTreasure().Keys(), ElementsAre("new"));
}

TEST_F(Drops, ExclusivesArePickedOnceNeedTheirHeroAndGainFromThePieceRate) {
    AddRows("Hero", R"([{"name": "king", "quality": 5}, {"name": "page", "quality": 3}])");
    AddRows("Equipment", R"([{"name": "crown", "type": "exclusive", "reqHero": "king"},
                             {"name": "sceptre", "type": "exclusive", "reqHero": "king"},
                             {"name": "cap", "type": "exclusive", "reqHero": "page"},
                             {"name": "relic", "type": "exclusive", "reqHero": "nobody"}])");
    AddRow("DropTable", {{"name", "t"},
                         {"exclusives", "cap|1_1-3000,relic|1_1-10000"},
                         {"exclusiveSet", "gold|1_1,red|1_1,gold|1_1,gold|1_1"}});
    const DropTable table("t");
    EXPECT_THAT(TakeErrors(), ElementsAre("no quality for red"));

    // The fixed sample stands for a draw of about 5000. At 1.9 the cap stays out, although 3000 *
    // 1.9 = 5700 would cover it, so only the whole part of the rate counts; at 2 it has 6000 and
    // drops. relic fails even at 10000 because its hero has no row. Three gold picks meet two gold
    // pieces, and neither comes twice.
    engine::Random::SetSource([] { return 0.5; });
    GameManager::LevelSys().pieceRate = 1.9f;
    EXPECT_THAT(table.doDropExclusive().Keys(), UnorderedElementsAre("crown", "sceptre"));
    GameManager::LevelSys().pieceRate = 2;
    EXPECT_THAT(table.doDropExclusive().Keys(), UnorderedElementsAre("cap", "crown", "sceptre"));
}

TEST_F(Loot, ADroppedItemVanishesAfterFourSeconds) {
    const auto drop = engine::SceneObject::Create("drop");
    drop->AddComponent<DropOutObject>();
    Pass(3.9f);
    EXPECT_TRUE(drop);
    Pass(0.3f);
    EXPECT_FALSE(drop);
}

TEST_F(Loot, AManaOrbWaitsThenFliesToItsUnitAndGivesThree) {
    const auto hero = Hero({.x = 5});
    const auto orb = engine::SceneObject::Create("orb");
    orb->AddComponent<faliqiu>()->Init(hero.get());
    // The orb must not have moved yet, though its hero stands at 5.
    Pass(3.1f);
    EXPECT_EQ(orb->Position().x, 0);
    Pass(1);
    EXPECT_FALSE(orb);
    EXPECT_EQ(Attrs(hero).GetAttr("mp"), 3);
}

}  // namespace
}  // namespace Tavrin::test
