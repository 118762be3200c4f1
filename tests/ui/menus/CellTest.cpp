/*
 * Loads single cells, icons and cards from their templates, fills them from table rows or owned
 * cards, and checks which nodes show and what they say. Several tests fill the same widget more
 * than once, so they also check what an earlier row leaves behind. The exp bar and the level label
 * change over time, so time has to pass before their final values are read.
 */
#include "MenuFixture.h"
#include "battle/units/AvatarInstInfo.h"
#include "data/records/item/Items.h"
#include "data/records/item/TreasureInfo.h"
#include "kit/widgets/ProgressBar.h"
#include "player/records/HeroInstInfo.h"
#include "player/records/ItemInstInfo.h"
#include "ui/battle/levels/MonsterItemGridItem.h"
#include "ui/meta/items/Card.h"
#include "ui/meta/items/CommonItemGridItem.h"
#include "ui/meta/items/IconItem.h"
#include "ui/meta/items/IconShopItem.h"

namespace Tavrin::test {
namespace {

class CellTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // Iron has a price and silk has none; the tests of the source and of the total price rely
        // on that difference.
        AddRows("Item", R"([{"name": "iron", "icon": "iron_1", "quality": 2, "BuyGold": 40},
                            {"name": "silk", "icon": "silk_1", "quality": 1}])");
        AddRow("Equipment",
               {{"name", "spear"}, {"type", "exclusive"}, {"quality", 4}, {"reqHero", "machao"}});
        AddRow("Treasure", {{"name", "seal"}, {"type", "treasure"}, {"icon", "yuxi"}});
        AddRows("Hero", R"([
            {"name": "machao", "locName": "machao", "subType": "yx", "icon": "machao", "quality": 3, "fei": 4,
             "prefab": "Unit/machao"},
            {"name": "fire", "subType": "zs", "icon": "huogong", "quality": 1, "fei": 2}])");
        AddText("machao", "Ma Chao");
    }
};

TEST_F(CellTest, ItemCellShowsEachKindOfRow) {
    CommonItemGridItem cell;
    cell.init(Load(CommonItemGridItem::kTemplate));

    cell.set("seal", 1, false);
    EXPECT_TRUE(Shows("sprFrameOfTreasure"));
    EXPECT_FALSE(Shows("sprFrame") || Shows("lblCount"));

    cell.set("spear", 2, false);
    EXPECT_FALSE(Shows("sprFrameOfTreasure"));
    EXPECT_EQ(SpriteOf("sprFrame"), "紫框-小");
    EXPECT_TRUE(Shows("lblCount") && Shows("LabelReqHero"));
    EXPECT_EQ(Text("LabelReqHero"), "Ma Chao");

    // Neither call writes the count: the first name has no row, and the seal is a treasure, whose
    // cell shows no count. The label therefore still holds the spear's 2 and not 9.
    cell.set("nothing", 9, false);
    cell.setForSignin("seal", 9, SigninInstInfo::eSignInState::signed_);
    EXPECT_EQ(Text("lblCount"), "2");

    cell.setForSignin("iron", 9, SigninInstInfo::eSignInState::resigned);
    EXPECT_TRUE(Shows("sprSelected"));
    EXPECT_FALSE(Shows("lblName") || Shows("LabelReqHero"));
}

TEST_F(CellTest, OneItemCellIsSelectedUnlessAScreenTakesTheClicks) {
    CommonItemGridItem first;
    // Held by pointer so that the test can destroy the selected cell before the fixture goes.
    auto second = std::make_unique<CommonItemGridItem>();
    first.init(Load(CommonItemGridItem::kTemplate));
    second->init(Load(CommonItemGridItem::kTemplate));
    // Both cells come from one template; a new name keeps their paths apart, and the shift keeps
    // their colliders from overlapping, so each click reaches the cell it names.
    second->root->SetName("Second");
    second->root->SetLocalPosition({200, 0, 0});
    first.set("iron", 1, true);
    second->set("silk", 3, true);

    Click("CommonItem/collider");
    Click("Second/collider");
    EXPECT_EQ(CommonItemGridItem::selected(), second.get());
    EXPECT_FALSE(Shows("CommonItem/sprSelected"));

    std::string heard;
    // While a handler is set, a click is passed to it and the selection stays where it was.
    CommonItemGridItem::OnClick() = {this, [&](auto item, engine::SceneObject*) { heard = item->name(); }};
    Click("CommonItem/collider");
    EXPECT_EQ(heard, "iron");
    EXPECT_EQ(CommonItemGridItem::selected(), second.get());

    // The selection is a pointer shared by all cells, so a cell that is destroyed while selected
    // has to clear it, or it would point at freed memory.
    second.reset();
    EXPECT_EQ(CommonItemGridItem::selected(), nullptr);
}

TEST_F(CellTest, MaterialCountsTheStockAndLeadsToItsSource) {
    ItemInstInfo::SetCount("iron", 5, false);
    const auto icon = Load("Prefab/UI/IconMaterial")->GetComponent<IconItem>();
    icon->Set(items{"iron", 3});
    // The stock comes first and the need second: 5 owned, 3 wanted.
    EXPECT_EQ(Text("lblCount"), "5/3");

    // Iron can be bought, so it opens the purchase; the spear opens its detail sheet; silk has no
    // price and opens no panel, only the message checked after the loop.
    const std::pair<const char*, PanelDef> cases[] = {{"iron", BuyItem}, {"spear", Detail}, {"silk", None}};
    for (const auto& [name, opened] : cases) {
        icon->Set(items{name, 1});
        Click("sprFrame_r");
        EXPECT_EQ(UIManager::getTopPanel(), opened) << name;
        // Closed before the next case, so that the top panel is the one that case opened.
        UIManager::closePanel(opened);
    }
    EXPECT_TRUE(Shows("ClientMessage"));

    // A name without a row hides the whole icon, not just its picture.
    icon->Set(items{"nothing", 1});
    EXPECT_FALSE(Shows("IconMaterial"));
}

TEST_F(CellTest, IconWithARankUpMarkStopsAtAPieceWithoutARecipe) {
    // Adds two nodes to the plain icon template, the rank-up mark and the price label, so that the
    // icon has them to fill.
    engine::Resources::AddTemplate("Piece",
                                   base::Json::Parse(R"({"include": "Prefab/UI/IconItem", "children": [
        {"name": "sprCanRankUp", "Sprite": {}}, {"name": "lblBuyPrice", "Label": {}}]})"));
    // Only iron gets a recipe, so silk must lose the mark although it is set with the same second
    // argument.
    AddRow("EquipNeed", {{"name", "iron"}});
    const auto icon = Load("Piece")->GetComponent<IconItem>();

    icon->Set(ItemInfo::datasByName()["iron"], true, true);
    EXPECT_TRUE(Shows("sprCanRankUp") && Shows("goChoose"));
    // Iron costs 40, so three cost 3 * 40 = 120. Setting silk afterwards does not touch the label,
    // which is why 120 is still read at the end.
    icon->SetTotalBuyPrice(3);

    icon->Set(ItemInfo::datasByName()["silk"], true, false);
    EXPECT_FALSE(Shows("sprCanRankUp"));
    EXPECT_TRUE(Shows("goChoose"));
    EXPECT_EQ(Text("lblBuyPrice"), "120");
}

TEST_F(CellTest, OfferHidesWhatItLacks) {
    const auto offer = Load("Prefab/UI/IconShopItem")->GetComponent<IconShopItem>();
    offer->Set("iron_1", "", "Iron", 1, 1, "$1", "usd", true, "");
    EXPECT_FALSE(Shows("lblCount") || Shows("priceUnit") || Shows("iconFrame"));
    EXPECT_TRUE(Node("icon")->GetComponent<kit::Sprite>()->Gray());
    EXPECT_EQ(SpriteOf("costPerformanceFrame"), "srk2");

    // The same widget is filled again, so the count and price unit that the first offer hid must
    // come back.
    offer->Set("iron_1", "白框-小", "Iron", 0, 0, "5", "baozi", false, "");
    EXPECT_TRUE(Shows("lblCount") && Shows("priceUnit"));
    EXPECT_FALSE(Shows("goSellOut"));
}

TEST_F(CellTest, TacticIsACardFaceWithoutStarsAndAHeroIsAModel) {
    HeroInstInfo::AddNew("fire", true);
    HeroInstInfo::AddNew("machao", true);
    const auto holder = Load("Prefab/UI/CardInst")->GetComponent<CardInst>();

    holder->Set(HeroInstInfo::byName("fire"));
    EXPECT_TRUE(Shows("cardZS"));
    EXPECT_FALSE(Shows("goStarMask") || Shows("tsCard"));
    EXPECT_EQ(Text("LabFei"), "2");

    // The holder is reused, so the tactic's face must go and exactly one model must take its
    // place.
    holder->Set(HeroInstInfo::byName("machao"));
    EXPECT_FALSE(Shows("cardZS"));
    EXPECT_EQ(Node("tsCard")->ChildCount(), 1);
}

TEST_F(CellTest, EnemyThatIsAlsoAHeroShowsTheHero) {
    AddRow("Monster", {{"name", "machao"}, {"icon", "wei_dao"}});
    MonsterItemGridItem cell;
    cell.init(Load(MonsterItemGridItem::kLevelTemplate));
    // The picture comes from the hero's row, not the monster's wei_dao, but the frame follows the
    // enemy's own quality of 5 and not the hero's 3.
    cell.set(AvatarInstInfo{.name = "machao", .level = 7, .quality = 5, .isBoss = true});
    EXPECT_EQ(SpriteOf("Icon"), "machao");
    EXPECT_EQ(SpriteOf("LevelMonsterItem"), "角色品质框-金");
    EXPECT_TRUE(Shows("sprBoss"));
}

TEST_F(CellTest, CardLevelsUpToTheCapAndThenShowsAsFull) {
    AddRow("HeroLevelUp", {{"level", 49}, {"needExp", 100}});
    HeroInstInfo::AddNew("machao", true);
    const auto card = HeroInstInfo::byName("machao");
    card->SetLevel(49);
    MonsterItemGridItem cell;
    cell.init(Load(MonsterItemGridItem::kLevelTemplate));

    // 40 of the 100 points needed at level 49 fill the bar to 0.4.
    card->addExp(40);
    cell.set(card);
    Pass(1.1f);
    EXPECT_FLOAT_EQ(Node("exp/Bar")->GetComponent<kit::ProgressBar>()->Value(), 0.4f);

    // 40 + 60 reaches the 100 needed, so the card itself rises to 50 at once, while the cell still
    // reads 49 until its bar has run.
    card->addExp(60);
    cell.set(card);
    EXPECT_EQ(Text("LabLevel"), "49");
    Pass(1.1f);
    EXPECT_EQ(Text("LabLevel"), "50");
    EXPECT_TRUE(Shows("lblLevelup"));

    // At 50 more points no longer raise the level, and the full mark replaces both the bar and the
    // level-up label.
    card->addExp(10);
    cell.set(card);
    EXPECT_EQ(Text("LabLevel"), "50");
    EXPECT_TRUE(Shows("lblFull"));
    EXPECT_FALSE(Shows("exp/Bar") || Shows("lblLevelup"));
}

}  // namespace
}  // namespace Tavrin::test
