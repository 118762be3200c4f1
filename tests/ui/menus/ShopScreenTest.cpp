/*
 * Takes the shop, sale, item source, hero shop and settings screens through purchases, sales and
 * requests to the account server. A test adds the rows it needs, sets the stock, opens a panel,
 * clicks and compares the stock or the labels. Replies of the server are set by Answer, which has
 * to come before the click or the screen that sends the request. The fixture builds on the menu
 * one and replaces its blank purchase panel by the real one.
 */
#include <climits>

#include "base/Files.h"
#include "data/records/item/TreasureInfo.h"
#include "data/store/Tables.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Settings.h"
#include "engine/resources/Resources.h"
#include "engine/web/WebRequest.h"
#include "kit/widgets/Button.h"
#include "player/records/ConfigInstInfo.h"
#include "player/records/EquipInstInfo.h"
#include "player/records/HeroInstInfo.h"
#include "player/records/ItemInstInfo.h"
#include "player/records/ShopItemInstInfo.h"
#include "player/records/TreasureInstInfo.h"
#include "ui/menus/MenuFixture.h"
#include "ui/meta/inventory/ItemSourcePanel.h"
#include "ui/meta/inventory/SellByQualityPanel.h"
#include "ui/meta/items/ItemRows.h"
#include "ui/meta/shop/BuyItemPanel.h"
#include "ui/meta/shop/ShopOffers.h"

namespace Tavrin::test {
namespace {

class ShopScreenTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        for (const PanelDef panel : {SellItemByQuality, ItemSource, Guide, Support})
            AddPanel(panel, "UI/Panels/" + base::EnumName(panel) + "Panel");
        // The base fixture has registered this panel under the path "BuyItem" with an empty
        // template. Including the real panel under the same name fills it without a second panel
        // row.
        engine::Resources::AddTemplate("BuyItem",
                                       base::Json::Object({{"include", "UI/Panels/BuyItemPanel"}}));
    }

    // Asks the common base class, so it counts equipment as well as plain items.
    static int Stock(const std::string& name) { return ItemInstInfoBase::GetItemCount(name); }
    bool Enabled(std::string_view button) const {
        return Node(button)->GetComponent<kit::Button>()->Enabled();
    }

    // From now on the account server answers every request so.
    void Answer(const std::string& reply) {
        // The address stays the same, so a later call replaces the reply for the requests that
        // follow. The handler keeps its own copy of the text.
        engine::Settings::Set("accountServer", "test:");
        engine::WebRequest::Serve("test:", [reply](const auto&) { return engine::HttpReply::Ok(reply); });
    }

    void OpenSettings() {
        UIManager::showPanel(Guide);
        Click("SettingBtn");
        // Gives the requests that the settings send on opening time to be answered; the test of
        // the gift reads its row straight afterwards.
        Step(3);
    }
};

// An entry reads kind, name and count, and "#" separates entries. The hero is owned and the
// treasure is not. Bundle b ends with the hero and is sold out; bundle a ends with the treasure
// and can be bought although its hero is owned. That purchase brings the treasure, so a second one
// fails. The price is 0, so money never decides.
TEST_F(ShopScreenTest, TheLastHeroOrTreasureOfABundleDecidesWhetherItIsSoldOut) {
    AddRow("Hero", {{"name", "machao"}});
    AddRow("Treasure", {{"name", "seal"}, {"type", "treasure"}});
    AddRows("ShopItems",
            R"([{"name": "a", "Unit": "baozi", "Price": 0, "Items": "hero|machao|1#treasure|seal|3"},
                             {"name": "b", "Unit": "baozi", "Price": 0, "Items": "treasure|seal|1#hero|machao|1"}])");
    HeroInstInfo::AddNew("machao", true);
    const auto bundles = ShopItemInfo::datas().All();

    EXPECT_FALSE(ShopOffers::BuyBundle(*bundles[1]));
    EXPECT_TRUE(ShopOffers::BuyBundle(*bundles[0]));
    EXPECT_EQ(TreasureInstInfo::datas().Count(), 1);
    EXPECT_FALSE(ShopOffers::BuyBundle(*bundles[0]));
}

TEST_F(ShopScreenTest, ATotalBeyond32BitsIsTooDearAndLeadsToTheShop) {
    // Ten pieces cost 4,000,000,000, more than the 2,147,483,647 that an int can hold. Worked out
    // in 32 bits the sum would turn into -294,967,296, which any purse could pay. So even with
    // INT_MAX gold the purchase must fail and leave both counts as they were.
    AddRow("Item", {{"name", "dew"}, {"BuyGold", 400'000'000}});
    ItemInstInfo::SetCount("jinbi", INT_MAX, false);
    BuyItemPanel::Show(FindItemRow("dew"));
    Click("goBtnAdd10");
    Click("goBtnOK");
    EXPECT_EQ(Stock("dew"), 0);
    EXPECT_EQ(Stock("jinbi"), INT_MAX);

    Click("MsgBoxOkCancel/btnOK");
    // Agreeing leaves the shop as the only open panel; the purchase panel has gone with the
    // question.
    EXPECT_THAT(UIManager::OpenPanels(), testing::ElementsAre(Shop));
}

TEST_F(ShopScreenTest, ATreasureIsPaidForOnce) {
    AddRow("Treasure", {{"name", "seal"}, {"type", "treasure"}, {"BuyBaozi", 10}});
    ItemInstInfo::SetCount("baozi", 500, false);
    // The first round asks for more than one and still pays a single price, 500 - 10 = 490. In the
    // second the treasure is already owned, and nothing more is taken.
    for (int attempt = 0; attempt < 2; ++attempt) {
        BuyItemPanel::Show(FindItemRow("seal"));
        Click("goBtnAdd10");
        Click("goBtnOK");
        EXPECT_TRUE(TreasureInstInfo::IsHaveTreasure("seal"));
        EXPECT_EQ(Stock("baozi"), 490);
    }
}

TEST_F(ShopScreenTest, ASaleByQualityLeavesWhatHasNoGoldPrice) {
    AddRows("Equipment", R"([{"name": "sword", "type": "equip", "quality": 1, "SellGold": 7},
                             {"name": "fan", "type": "equip", "quality": 1, "SellBaozi": 2}])");
    for (const char* name : {"sword", "fan"}) EquipInstInfo::SetCount(name, 3, false);
    SellItemByQualityPanel::Show(ItemInstInfoBase::GetItemsByType(EItemType::equip));
    // Both pieces are of quality 1 and three of each are held, yet the row counts 3 and not 6: the
    // fan, priced only in baozi, is left out from the start.
    EXPECT_EQ(Text("Item0000/LabelCount"), "3");

    Click("Item0000/sprFrame");
    // Three swords at 7 gold each.
    EXPECT_EQ(Stock("jinbi"), 21);
    EXPECT_EQ(Stock("sword"), 0);
    EXPECT_EQ(Stock("fan"), 3);
}

// What a sale takes and what it pays both come from the counts held at the click.
TEST_F(ShopScreenTest, ASaleByQualityPaysForTheCountsHeldAtTheClick) {
    AddRows("Equipment", R"([{"name": "sword", "type": "equip", "quality": 1, "SellGold": 7}])");
    // In each round the count changes between showing the panel and the click. Had the payment
    // followed the label, it would be 14 and 21 instead of 21 and 7.
    for (const auto [shown, held, paid] : {std::tuple{2, 3, 21}, {3, 1, 7}}) {
        // Starts the purse at nothing, so that the stock afterwards is exactly what this sale
        // paid.
        ItemInstInfoBase::SetItemCount("jinbi", 0);
        EquipInstInfo::SetCount("sword", shown, false);
        SellItemByQualityPanel::Show(ItemInstInfoBase::GetItemsByType(EItemType::equip));
        EXPECT_EQ(Text("Item0000/LabelCount"), std::to_string(shown));
        EquipInstInfo::SetCount("sword", held, false);
        Click("Item0000/sprFrame");
        EXPECT_EQ(Stock("jinbi"), paid) << shown << " shown, " << held << " held";
        EXPECT_EQ(Stock("sword"), 0);
    }
}

TEST_F(ShopScreenTest, ANewPieceOfEquipmentShowsItsWholeCountAndALowerCountNothing) {
    // Counts the messages now floating, which are the children of the message panel.
    const auto shown = [] { return UIManager::instance()->panelPopMsg->ChildCount(); };
    AddRows("Equipment", R"([{"name": "sword", "type": "equip"}])");
    UIManager::showPanel(Home);
    Step(3);
    // There is no record of the sword yet, so even a count of 0 is something new and is announced,
    // as "+0".
    EquipInstInfo::SetCount("sword", 0, true);
    Pass(0.1f);
    ASSERT_EQ(shown(), 1);
    EXPECT_THAT(Text("lblMsg"), testing::EndsWith("+0"));

    // Lets the first message float away, so that a count of 0 below means that no new one came.
    Pass(2);
    // The record now exists and its count does not rise, so there is nothing to announce.
    EquipInstInfo::SetCount("sword", 0, true);
    Pass(0.1f);
    EXPECT_EQ(shown(), 0);
}

TEST_F(ShopScreenTest, AnItemsOwnTextIsItsOnlySource) {
    AddRows("Item", R"([{"name": "dew", "getMode": "where"}, {"name": "iron"}])");
    ItemSourcePanel::Show(FindItemRow("dew"));
    EXPECT_EQ(SpriteOf("Item0000/sprbOpen"), "p1");
    EXPECT_TRUE(Shows("gridSourceItems/Item0000"));
    // "iron" has no getMode and no level is there to yield it, so the list is empty and the row of
    // the item before must disappear.
    ItemSourcePanel::Show(FindItemRow("iron"));
    EXPECT_FALSE(Shows("gridSourceItems/Item0000"));

    // Fills the list again; otherwise the last check could not tell a list left alone from one
    // that was emptied.
    ItemSourcePanel::Show(FindItemRow("dew"));
    AddRows("Level", R"([{"name": "shu1", "type": "story"}])");
    ItemSourcePanel::Show(LevelInfo::List{LevelInfo::datasByName()["shu1"]});
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("ItemSourcePanel:ii == null"));
    EXPECT_EQ(UIManager::getTopPanel(), ItemSource);
    EXPECT_TRUE(Shows("gridSourceItems/Item0000"))
        << "a list of levels is no item, and nothing is listed anew";
}

TEST_F(ShopScreenTest, ANewHeroIsMarkedUntilItsCardIsLookedAt) {
    AddPanel(HeroShop, "UI/Panels/HeroShopPanel", true);
    AddRows("Hero", R"([{"name": "machao", "subType": "yx"}, {"name": "caocao", "subType": "yx"}])");
    AddRows("HeroShop", R"([{"name": "machao", "moneyType": "baozi", "price": 5},
                            {"name": "caocao", "moneyType": "baozi", "price": 5}])");
    // Only the first hero is marked as new, and the second shows that the mark belongs to its own
    // card.
    ConfigInstInfo::setNewShopHero("machao", true);
    UIManager::showPanel(HeroShop);
    Step(3);
    EXPECT_TRUE(Shows("Item0000/labelTitle/rp"));
    EXPECT_FALSE(Shows("Item0001/labelTitle/rp"));

    // Opening the details clears the mark on the card and the stored flag together, so it does not
    // come back when the shop is opened again.
    Click("Item0000/labelTitle/detailBtn");
    EXPECT_FALSE(Shows("Item0000/labelTitle/rp"));
    EXPECT_FALSE(ConfigInstInfo::IsNewHero("machao"));
}

TEST_F(ShopScreenTest, TheHeroShopDrawsOnlySiegeMachinesSmallAndSwapsModelsAtOnce) {
    AddPanel(HeroShop, "UI/Panels/HeroShopPanel", true);
    engine::Resources::AddTemplate("Prefab/figure", base::Json::Object());
    AddRows("Hero", R"([{"name": "ram", "subType": "gq", "prefab": "figure"},
                        {"name": "monk", "subType": "ss", "prefab": "figure"},
                        {"name": "caocao", "subType": "yx", "prefab": "figure"}])");
    AddRows("HeroShop", R"([{"name": "ram", "moneyType": "baozi", "price": 5},
                            {"name": "monk", "moneyType": "baozi", "price": 5},
                            {"name": "caocao", "moneyType": "baozi", "price": 5}])");
    UIManager::showPanel(HeroShop);
    Step(3);
    // The ram, of subType "gq", is drawn at 50, and the monk, of "ss", at 80. The cells follow the
    // order of the rows.
    EXPECT_EQ(Node("Item0000/heroPrefab")->LocalScale(), engine::Vec3(50));
    EXPECT_EQ(Node("Item0001/heroPrefab")->LocalScale(), engine::Vec3(80));

    HeroInstInfo::AddNew("caocao", false);
    Tables::pushNotify();
    // No frame runs between the notice and this check, so an old model has to leave the node at
    // once. One that only went at the end of the frame would still be counted beside the new one.
    EXPECT_EQ(Node("Item0000/heroPrefab")->ChildCount(), 1);
}

TEST_F(ShopScreenTest, AnUploadWaitsAFullHour) {
    // Fixes the server's clock, from which the ages below are reckoned.
    SetServerTime({2026, 1, 3, 12});
    OpenSettings();
    // The account has no recent upload yet, so nothing holds the button back.
    EXPECT_TRUE(Enabled("transferSaveBtn"));
    const base::TimeSpan sinceEpoch =
        *Client().GetServerLocalTime() - TavrinClientManager::UnixTimeStampToDateTime(0);
    const struct {
        int age;
        bool enabled;
        const char* countdown;
    } cases[] = {{3599, false, "00:01"}, {3600, false, "00:00"}, {3601, true, "00:00"}};
    for (const auto& [age, enabled, countdown] : cases) {
        // The stored time is in milliseconds since the epoch, hence the factor of 1000 on an age
        // in seconds.
        Client().account()->lastSaveTime = std::llround(sinceEpoch.TotalMilliseconds()) - age * 1000;
        // A single frame is enough; the open screen follows the account without being shown again.
        Step();
        EXPECT_EQ(Enabled("transferSaveBtn"), enabled) << age;
        EXPECT_EQ(Text("uploadLabel"), countdown) << age;
    }
}

TEST_F(ShopScreenTest, TheAccountIsForgottenOnlyOnceTheServerHasDeletedIt) {
    Client().SaveAccount();
    // This preference has nothing to do with the account, so its loss shows that a deletion clears
    // the preferences as a whole.
    engine::Preferences::SetInt("kept", 1);
    OpenSettings();
    Click("accountBtn");
    // The refusal comes first, because it has to leave file and preferences in place for the
    // second round, in which the server agrees and both must go.
    for (const bool agreed : {false, true}) {
        Answer(agreed ? R"({"code": 200, "data": {}})" : R"({"code": 218})");
        Click("deleteBtn1");
        Click("MsgBoxOkCancel/btnOK");
        Step(5);
        EXPECT_EQ(base::FileExists(TavrinClientManager::accountFilePath()), !agreed);
        EXPECT_EQ(engine::Preferences::HasKey("kept"), !agreed);
        EXPECT_THAT(Text("MsgBoxOK/label"),
                    testing::HasSubstr(agreed ? "UI.account.delete.done" : "UI.error."));
        // Closes the notice, so that the next round can reach the delete button again.
        UIManager::closeToPanel(Guide);
    }
}

TEST_F(ShopScreenTest, AWaitingGiftIsShownInACentredRow) {
    Answer(R"({"code": 200, "data": [{"_id": "g1", "Items": [{"Name": "jinbi", "Count": 5},
                                      {"Name": "baozi", "Count": 6}, {"Name": "jinbi", "Count": 7}]}]})");
    OpenSettings();
    EXPECT_EQ(Text("labelUserID"), kUser);
    EXPECT_EQ(Text("Item0001/ExpItem/lblNeedCount"), "6");
    // Three items centre the row by starting it 120 to the left.
    EXPECT_EQ(Node("gridItems")->LocalPosition().x, -120);

    // One reply serves two requests. For the claim it names six baozi, which are added to the
    // stock; as the list of gifts asked for next it makes no sense.
    Answer(R"({"code": 200, "data": [{"Name": "baozi", "Count": 6}]})");
    Click("goBtnGetActivationCodeItem");
    Step(5);
    EXPECT_EQ(Stock("baozi"), 6);
    EXPECT_FALSE(Shows("goBtnGetActivationCodeItem"));
    // The claim and the unreadable list that follows it empty the row and leave it in place.
    EXPECT_EQ(Node("gridItems")->LocalPosition().x, -120);
}

TEST_F(ShopScreenTest, TheSupportScreenNeedsNoAccount) {
    Client().account().reset();
    UIManager::showPanel(Support);
    // The OpenID stays blank without an account. Only the beginning is compared, since the
    // device's own id follows it.
    EXPECT_THAT(Text("UserInfoLabel"), testing::StartsWith("OpenID: \nDeviceID: "));
}

}  // namespace
}  // namespace Tavrin::test
