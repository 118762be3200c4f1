/*
 * Checks what units carry and wear: item stacks, equipment attributes, wings, skills cast from
 * items, and enhancement. Each test first fills the tables it needs and then builds the unit or
 * item, since both take their data from those tables. Results are read back from the bags, the
 * attribute layers, the scene or the errors reported.
 */
#include <gmock/gmock.h>

#include "battle/units/components/ComponentInventory.h"
#include "battle/units/skills/ComponentSkill.h"
#include "data/gamedata/GameDataManager.h"
#include "player/model/EquipmentBag.h"
#include "player/model/ItemBag.h"
#include "player/model/ItemFactory.h"
#include "player/records/EquipSmeltInstInfo.h"
#include "support/BattleFixture.h"

namespace Tavrin::test {
namespace {

using testing::ElementsAre;

class Bags : public BattleFixture {
protected:
    // Parses the rows with GameDataManager's own parser and adds them to the named table. The rows
    // passed in spell out their ids.
    static void Configure(const std::string& table, std::string_view rows) {
        GameDataManager::GetInstance().AddToConfigTable(table, GameDataManager::ParseData(rows));
    }

    // The pieces are put into the recipe before Hero builds the unit, so they are worn from the
    // start. The base atk of 100 makes each bonus easy to read off.
    AvatarPtr Wearing(std::vector<std::string> pieces, const std::string& faction) {
        UnitSpec recipe{.name = "knight", .faction = faction, .attrs = R"({"atk": 100})"};
        *recipe.inst.equipments = std::move(pieces);
        return Hero(recipe);
    }
};

TEST_F(Bags, StacksComeAndGoAndAHerosBagAnnouncesThem) {
    AddRow("Item", {{"name", "herb"}, {"id", 7}});
    std::vector<int> announced;
    Messenger::AddListener(Messenger::eEvent::updateItem, Callback<Item*>(this, [&](Item* item) {
                               announced.push_back(item->ItemCounter());
                           }));
    // The listener is already registered, so the absence of 99 from the announced counts shows
    // that a monster's bag stays silent.
    Monster()->GetInventoryComponent()->ItemBag()->AddItem("herb", 99);
    ItemBag& bag = *Hero()->GetInventoryComponent()->ItemBag();

    EXPECT_EQ(bag.AddItem("unknown", 1), 0);
    EXPECT_EQ(bag.AddItem("herb", 2), 2);
    EXPECT_EQ(bag.AddItem(ItemFactory::CreateItem("herb", nullptr, 3, 0)), 5);
    EXPECT_EQ(bag.GetItemCounter(7), 5);
    bag.SetItemCounter("herb", -1);
    EXPECT_EQ(bag.AddItem("herb", 2), 1);
    EXPECT_EQ(bag.RemoveItem("herb", 4), -3);
    EXPECT_EQ(bag.GetItemByName("herb"), nullptr);
    // The list has no 5: merging the ready-made stack of 3 gives 2 + 3 = 5 without an
    // announcement. Counts may go below zero, as -1 + 2 = 1 shows, and removing 4 from 1 reports
    // -3 and drops the item.
    EXPECT_THAT(announced, ElementsAre(2, -1, 1, -3));
}

TEST_F(Bags, ASmeltAddsToTheEquipLayerOfAHeroButNotOfAnEvilUnit) {
    AddRows("Equipment", R"([{"name": "sword", "subType": "weapon"}, {"name": "mail", "subType": "armor"}])");
    AddRows("EquipAttr",
            R"([{"name": "sword", "atk": 5, "atkType": 2}, {"name": "mail", "atk": 1, "atkType": 3}])");
    AddRow("EquipSmeltInst",
           {{"id", 1}, {"name", "knight"}, {"pos", 0}, {"smeltType1", "atk"}, {"smeltValue1", 10}});

    const auto hero = Wearing({"sword", "unknown", "mail"}, "player");
    EXPECT_EQ(Attrs(hero).GetAttr("atk", eAttrType::equip), 5 + 1 + 10);
    // Unlike atk, atkType is not summed: 2 and 3 give 3, not 5. The atk layer is 5 + 1 + 10 = 16
    // with the unknown piece ignored, hence 116 in total, while the evil knight gets nothing even
    // from the sword.
    EXPECT_EQ(Attrs(hero).GetAttr("atkType", eAttrType::equip), 3);
    EXPECT_EQ(Attrs(hero).GetAttr("atk"), 116);
    EXPECT_EQ(Attrs(Wearing({"sword"}, "evil")).GetAttr("atk"), 100);

    // The new value replaces the smelted 10 instead of adding to it: 100 + 6 + 20 = 126, not 136.
    hero->GetInventoryComponent()->EquipBag()->UpdateSlotExProp("weapon", {{"atk", 20}});
    EXPECT_EQ(Attrs(hero).GetAttr("atk"), 126);
}

TEST_F(Bags, AWingPairHangsAtTheWearersSocketAndIsReplacedWhole) {
    AddRows("Equipment", R"([{"name": "feathers", "subType": "wing", "prefab": "Test/bare"}])");
    Configure("WingAttach", R"([{"id": 1, "name": "knight", "apDouble": "targetSlot",
                                 "wingwingLeft": "1|0|0#1|1|1#0|0|0", "wingwingRight": "-1|0|0#1|1|1#0|180|0"},
                                {"id": 2, "name": "squire", "apDouble": "targetSlot", "wingwingLeft": "1|0"}])");
    const auto hero = Wearing({"feathers"}, "player");
    const engine::Ref<engine::SceneObject> socket = hero->Owner()->FindBelow("targetSlot");
    // Steps the scene before counting, so that wings taken off have gone from the socket. The
    // first number of each wing's entry is its x position.
    const auto wingsAt = [&] {
        Step();
        std::vector<float> xs;
        for (const auto& wing : socket->Children()) xs.push_back(wing->LocalPosition().x);
        return xs;
    };
    EXPECT_THAT(wingsAt(), ElementsAre(1, -1));
    hero->GetInventoryComponent()->EquipBag()->PutOnWing(hero->Owner(), "");
    EXPECT_THAT(wingsAt(), ElementsAre(1, -1)) << "the old pair is taken off first";

    // The squire's entry has an incomplete left wing and no right one. The old pair is gone by the
    // time this is reported, so the socket ends up empty.
    hero->GetInventoryComponent()->EquipBag()->PutOnWing(hero->Owner(), "squire");
    EXPECT_THAT(wingsAt(), ElementsAre());
    EXPECT_THAT(TakeErrors(), ElementsAre("Wing attach data is incorrect : squire"));
}

TEST_F(Bags, AnItemCastsTheSkillItsRecordNames) {
    Configure("Item", R"([{"id": 5, "name": "bomb", "skills": "blast"}, {"id": 6, "name": "rock"}])");
    AddRows("Skill", R"([{"name": "blast", "type": 1, "flag": 1, "cooldown": 9, "targetDist": "x",
                          "factionAssist": "self", "maxTargets": 1, "afterTime": 1}])");
    const auto hero = Hero();
    const ComponentSkill& skills = *hero->GetSkillComponent();
    // rock has a record without a skill and unknown has no record at all; neither may start a
    // cast.
    for (const char* item : {"rock", "unknown"}) {
        hero->GetInventoryComponent()->UseItemSkill(item);
        EXPECT_FALSE(skills.IsSkillUsing()) << item;
    }
    hero->GetInventoryComponent()->UseItemSkill("bomb");
    EXPECT_EQ(skills.GetUsingSkillName(), "blast");
}

TEST_F(Bags, EnhancingReadsNewValuesUntilTheLastStep) {
    AddRow("Item", {{"name", "helm"}, {"subType", "helmet"}, {"level", 1}, {"update", 1}});
    Configure("Setting", R"([{"id": 1, "name": "item.helmet", "value": "def"}])");
    Configure("Item", R"([{"id": 3, "name": "ore"}])");
    // The row for step 0 names what the next enhancement takes, and ore is looked up in Item,
    // giving id 3. The row for step 1 has type max, so after one enhancement def goes from 4 to 6
    // and UpdateAble turns false.
    Configure("ItemMaterials",
              R"([{"id": 1, "item": "helm", "enhancedTimes": 0, "type": "enhance", "material": "ore|2"},
                                   {"id": 2, "item": "helm", "enhancedTimes": 1, "type": "max"}])");
    Configure("EquipAttr", R"([{"id": 1, "subType": "helmet", "level": 1, "times": 0, "def": 4},
                               {"id": 2, "subType": "helmet", "level": 1, "times": 1, "def": 6}])");
    const auto helm = ItemFactory::CreateItem("helm", nullptr, 1, 0);
    ASSERT_TRUE(helm->IsEquipment());
    EXPECT_EQ(helm->updateData->materialList.at(0).id, 3);
    EXPECT_EQ(helm->Attr()["def"].AsInt(), 4);

    helm->EnhanceItem();
    EXPECT_EQ(helm->Attr()["def"].AsInt(), 6);
    EXPECT_FALSE(helm->UpdateAble);
}

TEST_F(Bags, AnUpgradableItemWithoutAttributeDataIsNamedAsItsOwnKind) {
    AddRow("Item", {{"name", "helm"}, {"subType", "helmet"}, {"level", 1}, {"update", 1}});
    // With neither ItemMaterials nor EquipAttr rows the item is still created. Both gaps are
    // reported, materials first, and the text calls it Equipment rather than Item.
    ASSERT_TRUE(ItemFactory::CreateItem("helm", nullptr, 1, 0)->IsEquipment());
    EXPECT_THAT(TakeErrors(), ElementsAre("No material data for item : helm",
                                          "Item::updateProperty: No attr data. [Equipment: name=helm, "
                                          "EnhancedTimes=0, ItemName=helm, Data=, ItemCounter=1]"));
}

}  // namespace
}  // namespace Tavrin::test
