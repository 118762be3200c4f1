#include "MenuFixture.h"
#include "core/GameBehaviour.h"
#include "player/records/HeroGroupInstInfo.h"
#include "player/records/HeroInstInfo.h"
#include "player/records/ItemInstInfoBase.h"
#include "player/records/SystemLevelInfo.h"
#include "player/records/TreasureInstInfo.h"
#include "ui/meta/formation/UnifyFormationPanel.h"
#include "ui/meta/items/Card.h"

namespace Tavrin::test {
namespace {

using testing::UnorderedElementsAre;

class FormationScreenTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        GameBehaviour::LoadLocalization();
        AddPanel(UnifyFormation, "UI/Panels/UnifyFormationPanel");
        AddRows("Hero",
                R"([{"name": "archer", "subType": "yx", "quality": 3, "prefab": "Unit/huangzhong", "fei": 5},
                            {"name": "ram", "subType": "gq", "quality": 2, "prefab": "Unit/huangzhong", "fei": 5}])");
        for (const char* card : {"archer", "ram"}) HeroInstInfo::AddNew(card, true);
    }

    std::shared_ptr<HeroInstInfo> Offered(const char* slot) const {
        return Node(slot)->GetComponent<Card>()->GetHeroInstInfo();
    }
};

// With two cards owned, a stage-one deck of six can never be filled: the draft offers what there is, then
// shows empty slots and lets the player leave without a deck.
TEST_F(FormationScreenTest, ADraftThatRunsOutOfCardsShowsEmptySlotsAndCanBeLeft) {
    UnifyFormationPanel::show();
    Pass(0.5f);
    ASSERT_TRUE(Node("card1")) << "no draft";
    ASSERT_TRUE(Offered("card1") && Offered("card2"));
    EXPECT_FALSE(Offered("card3"));
    EXPECT_FALSE(Shows("emptyTip"));

    Click("card3");
    Click("card1");
    Click("card2");
    Pass(0.5f);
    const auto deck = UnifyFormationPanel::self()->CurHeroGroup();
    ASSERT_EQ(deck->listCardNames().size(), 1u) << "the empty slot and the click during the slide do nothing";
    ASSERT_TRUE(Offered("card1"));
    Click("card1");
    Pass(0.5f);

    EXPECT_THAT(deck->listCardNames(), UnorderedElementsAre("archer", "ram"));
    for (const char* slot : {"card1", "card2", "card3"}) EXPECT_FALSE(Offered(slot)) << slot;
    EXPECT_TRUE(Shows("emptyTip"));
    Click("btnBack");
    EXPECT_FALSE(UnifyFormationPanel::self() && UnifyFormationPanel::self()->Node().ActiveInHierarchy());
    EXPECT_NE(SystemLevelInfo::self().CurHeroGroup(), deck) << "a short deck is not handed to the level";
}

// A pick shows what the owned card costs, with its treasure's change, and no name: its frame is the one
// without a name plate, and no name label shows on it.
TEST_F(FormationScreenTest, APickShowsTheCostOfTheOwnedCardAndNoName) {
    AddRows("Treasure", R"([{"name": "redHare", "extraFunction": "feiCost|-2"}])");
    ASSERT_TRUE(ItemInstInfoBase::AddItemCount("redHare", 1, false));
    TreasureInstInfo::getInstInfo("redHare")->SetBelong("archer");
    HeroInstInfo::byName("archer")->UpdateTreasureFunction();
    UnifyFormationPanel::show();
    Pass(0.5f);
    for (const char* slot : {"card1", "card2"}) {
        const bool archer = Offered(slot)->name() == "archer";
        EXPECT_EQ(Text(std::string(slot) + "/Cost/LabFei"), archer ? "3" : "5") << slot;
        EXPECT_FALSE(Shows(std::string(slot) + "/LabName")) << slot;
        EXPECT_EQ(SpriteOf(std::string(slot) + "/sprBg"),
                  archer ? "角色品质框-蓝-手牌" : "器械品质框-绿-手牌")
            << slot;
    }
}

}  // namespace
}  // namespace Tavrin::test
