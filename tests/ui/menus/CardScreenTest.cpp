/*
 * Drives the card, equipment, treasure and award panels as a player would: a test adds table rows,
 * gives the player cards or items, shows a panel, clicks nodes by path, then reads labels, sprites
 * and player records. Every test here starts with the localisation loaded, six panel templates
 * registered and the archer's rows in place. Rows have to be added before the panel that reads
 * them is shown. Cells in grid paths count from zero, so Item0001 is the second one.
 */
#include <set>

#include "MenuFixture.h"
#include "core/GameBehaviour.h"
#include "data/records/item/TreasureInfo.h"
#include "data/records/level/ChapterAwardInfo.h"
#include "data/records/unit/HeroInfo.h"
#include "data/store/LocalizationInfo.h"
#include "player/records/EquipSmeltInstInfo.h"
#include "player/records/HeroInstInfo.h"
#include "player/records/ItemInstInfo.h"
#include "player/records/TreasureInstInfo.h"
#include "ui/framework/widgets/UIMesh.h"
#include "ui/meta/awards/AwardPanel.h"
#include "ui/meta/cards/CardAttrPanel.h"
#include "ui/meta/cards/HeroDetailPanel.h"
#include "ui/meta/cards/NewCardPanel.h"
#include "ui/meta/cards/SkillDetailPanel.h"
#include "ui/meta/detail/DetailPanel.h"
#include "ui/meta/equipment/EquipmentPanel.h"
#include "ui/meta/equipment/TreasurePanel.h"

namespace Tavrin::test {
namespace {

using engine::Vec3;
using testing::ElementsAre;

class CardScreenTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        GameBehaviour::LoadLocalization();
        // The template path is built from the enum name, so Award loads UI/Panels/AwardPanel. A
        // panel can join this list only if its template is named the same way.
        for (const PanelDef panel : {Award, CardAttr, Equipment, HeroDetail, NewCard, Treasure})
            AddPanel(panel, "UI/Panels/" + base::EnumName(panel) + "Panel");
        AddRows("Hero",
                R"([{"name": "archer", "subType": "yx", "quality": 3, "prefab": "Unit/huangzhong"}])");
        // Two values are full at 100 and two fall short, which gives the radar test both marked
        // and unmarked corners.
        AddRows("HeroAttr", R"([{"name": "archer", "z": 100, "w": 40, "m": 70, "t": 100}])");
    }
};

TEST_F(CardScreenTest, TheRadarMarksOnlyFullValues) {
    HeroDetailPanel::Show(HeroInfo::datasByName()["archer"]);
    Pass(0.2f);
    // Each corner lies a tenth of its value from the centre: w 40 gives 4 to the right, m 70 gives
    // 7 down, and the two values of 100 give 10 to the left and 10 up. ElementsAre also fixes the
    // order of the corners, so reordering the mesh fails here even if its outline stays the same.
    EXPECT_THAT(Node("ForYX/Attr/attr")->GetComponent<UIMesh>()->mesh.vertices,
                ElementsAre(Vec3(-10, 0, 0), Vec3(0, -7, 0), Vec3(4, 0, 0), Vec3(0, 10, 0)));
    EXPECT_TRUE(Shows("ForYX/Attr/zhip") && Shows("ForYX/Attr/tongp"));
    EXPECT_FALSE(Shows("ForYX/Attr/wup") || Shows("ForYX/Attr/meip"));
    EXPECT_FALSE(Shows("shareBtn") || Shows("goShare")) << "a desktop cannot share";
}

TEST_F(CardScreenTest, ASkillFrameGrowsUpwardsWithItsTextAndHoldsOnlyItsMarginsWithout) {
    AddPanel(SkillDetail, "UI/Panels/SkillDetailPanel");
    // Looks the sprite up at each use, so no pointer is kept from one show call to the next.
    const auto frame = [&] { return Node("SkillDetailPanel/sprBG")->GetComponent<kit::Sprite>(); };
    // The archer's row names no skills, so the text is empty and the frame keeps only its margins
    // of 70.
    SkillDetailPanel::show(nullptr, HeroInfo::datasByName()["archer"]);
    EXPECT_EQ(Text("SkillDetailPanel/sprBG/labelText"), "");
    EXPECT_EQ(frame()->Height(), 70);
    // The frame is raised by half its height, 70 / 2 = 35, which keeps its lower edge in place
    // while it grows.
    EXPECT_EQ(frame()->Node().LocalPosition().y, 35);

    AddRows("Skill", R"([{"name": "volley", "showUI": 1}])");
    AddRows("Hero", R"([{"name": "lancer", "skills": "volley"}])");
    SkillDetailPanel::show(nullptr, HeroInfo::datasByName()["lancer"]);
    // The expected height is taken from the label itself, because the text's height depends on the
    // font and on where lines wrap; only the 70 of margins is fixed.
    const float height = Node("SkillDetailPanel/sprBG/labelText")->GetComponent<kit::Label>()->Height() + 70;
    EXPECT_GT(height, 70);
    EXPECT_EQ(frame()->Height(), height);
    // The height is cut to a whole number before it is halved, and the division is an integer one:
    // a height of 95 would give 47, not 47.5.
    EXPECT_EQ(frame()->Node().LocalPosition().y, static_cast<int>(height) / 2);
}

TEST_F(CardScreenTest, LeavingANewCardCallsBackOnce) {
    int exits = 0;
    NewCardPanel::onExit() = [&exits] { ++exits; };
    HeroInstInfo::AddNew("archer", false);
    // No new card is on show yet, so this click must not count. If it did, the click that closes
    // the panel would bring exits to 2.
    Click("bgCollider");
    NewCardPanel::show(HeroInstInfo::byName("archer"));
    ASSERT_TRUE(NewCardPanel::Inst());
    EXPECT_FALSE(Shows("goShare")) << "a desktop cannot share, so the share reward is not offered";
    Click("bgCollider");
    EXPECT_FALSE(NewCardPanel::Inst());
    EXPECT_EQ(exits, 1);
}

TEST_F(CardScreenTest, KeepingANewRollReplacesTheOldBonuses) {
    AddRows("Item", R"([{"name": "xilianshi"}])");
    AddRows("Equipment", R"([{"name": "bow", "quality": 5, "subType": "weapon"}])");
    AddRows("EquipPath", R"([{"name": "archer", "wHand": "bow"}])");
    HeroInstInfo::AddNew("archer", true);
    ItemInstInfo::SetCount("xilianshi", 4, false);
    ItemInstInfo::SetCount("jinbi", 2000, false);
    CardAttrPanel::show(std::make_shared<std::vector<std::shared_ptr<HeroInfo>>>(HeroInfo::datas().All()), 0);
    // The first equipment cell is the hand's, where the archer wears the bow; the record read
    // below is therefore the one for eEquipPos::Hand.
    Click("gridEquip/Item0000/Collider");
    Click("goBtnEquipSmelt");
    Click("goBtnEquipSmelt");

    const auto smelted = EquipSmeltInstInfo::byName("archer", eEquipPos::Hand);
    ASSERT_TRUE(smelted);
    // A fresh roll waits in the toBe values until it is kept. It is copied before the save, so
    // that the check afterwards compares with what was rolled and not with whatever the save
    // leaves in those fields.
    const std::pair rolled(smelted->smeltValue1toBe(), smelted->smeltValue2toBe());
    // The bonuses in force must still differ from the roll, or the comparison after the save would
    // hold even if the save did nothing.
    ASSERT_NE(std::pair(smelted->smeltValue1(), smelted->smeltValue2()), rolled);
    Click("goBtnEquipRankUpSave");
    EXPECT_EQ(std::pair(smelted->smeltValue1(), smelted->smeltValue2()), rolled);
    EXPECT_FALSE(Shows("goSaveOrGiveUp"));
}

TEST_F(CardScreenTest, TheEquipmentDialogFollowsItsStrip) {
    AddRows("Equipment", R"([{"name": "bow", "icon": "bow_1"}, {"name": "cap", "icon": "hat_1"}])");
    AddRows("EquipPath", R"([{"name": "archer", "wHand": "bow", "wHead": "cap"}])");
    HeroInstInfo::AddNew("archer", true);
    EquipmentPanel::show(HeroInstInfo::byName("archer"), eEquipPos::Hand);
    EXPECT_EQ(SpriteOf("EquipCur/sprIcon"), "bow_1");
    // The second strip cell is the head's, which holds the cap. Both icons differ from the names
    // of their pieces, so hat_1 shows that the dialog took the icon from the cap's row.
    Click("gridEquipPos/Item0001/sprFrame");
    EXPECT_EQ(SpriteOf("EquipCur/sprIcon"), "hat_1");
}

TEST_F(CardScreenTest, AMachineIsOfferedOnlyWhatFitsAndTakesItFromItsBearer) {
    AddRows("Hero", R"([{"name": "ram", "subType": "gq"}])");
    // The horse suits only yx heroes and the ram is a gq, while the drum asks for no type and
    // suits both.
    AddRows("Treasure", R"([{"name": "horse", "reqHeroType": "yx"}, {"name": "drum"}])");
    for (const char* card : {"archer", "ram"}) HeroInstInfo::AddNew(card, true);
    for (const char* treasure : {"horse", "drum"}) TreasureInstInfo::AddNewTreasure(treasure, false);
    const auto drum = TreasureInstInfo::getInstInfo("drum");
    drum->SetBelong("archer");

    TreasurePanel::show(HeroInstInfo::byName("ram"));
    // The drum fills the first cell, so a second one would mean that the horse was offered too.
    // That the archer bears the drum does not take it off the list.
    EXPECT_FALSE(Shows("Grid/Item0001"));
    Click("goBtnEquip");
    // The record fetched before the panel opened shows the change, so equipping rewrites the
    // player's own record in place and moves the drum straight from the archer to the ram.
    EXPECT_EQ(drum->belong(), "ram");
    // The same button now takes the drum off, because the ram already bears it.
    Click("goBtnEquip");
    // A treasure that nobody bears holds a single space here, not an empty string, so a check for
    // an empty name would miss it.
    EXPECT_EQ(drum->belong(), " ");
}

// Only a cell's picture chooses its treasure, and the frame behind it is an ornament in a model's units.
TEST_F(CardScreenTest, ATreasureIsChosenByItsPicture) {
    AddRows("Treasure", R"([{"name": "chitu", "icon": "chitu"}, {"name": "dilu", "icon": "dilu"}])");
    HeroInstInfo::AddNew("archer", true);
    for (const char* treasure : {"chitu", "dilu"}) TreasureInstInfo::AddNewTreasure(treasure, false);
    TreasurePanel::show(HeroInstInfo::byName("archer"));
    ASSERT_EQ(SpriteOf("Chosen/sprIcon"), "chitu");
    // Both labels belong to the second cell. The click on its picture below does choose dilu,
    // which shows that the cell works and that these two clicks were ignored because of where they
    // landed.
    for (const char* elsewhere : {"Grid/Item0001/LabelName", "Grid/Item0001/LabelBelone"}) {
        Click(elsewhere);
        EXPECT_EQ(SpriteOf("Chosen/sprIcon"), "chitu") << elsewhere;
    }
    Click("Grid/Item0001/sprIcon");
    EXPECT_EQ(SpriteOf("Chosen/sprIcon"), "dilu");
    EXPECT_TRUE(Shows("Grid/Item0001/sprChoose"));
    EXPECT_EQ(Node("Grid/Item0001/Frame")->LocalScale(), Vec3(25));
}

TEST_F(CardScreenTest, ABoxWithoutADropTableOffersNothingOfTheLastOne) {
    constexpr auto kStory = AwardInstInfo::eAwardType::story;
    constexpr auto kNormal = LevelInfo::eDiff::normal;
    // Only the first box gets a drop table; the row has no entry for the second.
    AddRows("ChapterAward",
            R"([{"name": "shu_chapter1", "camp": "shu", "chapterId": 1, "diff1_award1": "purse"}])");
    AddRows("DropTable", R"([{"name": "purse", "items100rate": "jinbi|5_5"}])");
    const auto chapter = ChapterAwardInfo::getAwardInfo("shu", 1);
    // Both boxes are made claimable, so the refused claim on the second can come only from its
    // lack of a drop table and not from its state.
    for (const int box : {1, 2})
        AwardInstInfo::setAwardState(chapter, kStory, kNormal, box, AwardInstInfo::eAwardState::canGet);

    AwardPanel::show(ECampType::shu, kNormal, 1, 1, kStory);
    EXPECT_TRUE(Shows("awardGrid/Item0000"));
    // The panel is shown again without being closed, so the cell filled for the first box is still
    // there unless show clears it.
    AwardPanel::show(ECampType::shu, kNormal, 1, 2, kStory);
    EXPECT_FALSE(Shows("awardGrid/Item0000"));
    Click("GetAwardBtn");
    // A claim that gives nothing must not mark the box as got.
    EXPECT_FALSE(AwardInstInfo::isAwardGot(chapter, kStory, kNormal, 2));
}

// A treasure's sheet names its bearer, whom it suits and where it comes from, and leads there.
TEST_F(CardScreenTest, ATreasureSheetNamesItsBearerAndLeadsToItsSource) {
    AddRows("Treasure",
            R"([{"name": "seal", "type": "treasure", "reqHeroType": "yx", "getMode": "item.hd.sc"}])");
    engine::Resources::AddTemplate("Detail", base::Json::Object({{"include", "UI/Panels/DetailPanel"}}));
    const auto seal = TreasureInfo::datasByName()["seal"];
    HeroInstInfo::AddNew("archer", true);
    DetailPanel::show(seal, nullptr);
    Pass(0.5f);
    // Reads the localisation key and not the text, so these checks do not depend on the wording of
    // a translation.
    const auto key = [this](const char* label) { return Node(label)->GetComponent<kit::Label>()->Key(); };
    EXPECT_EQ(key("sheet/typeLab"), "UI.equipto");
    // The player does not own the seal yet, so there is no bearer and the sheet shows a dash.
    EXPECT_EQ(Text("sheet/nameLab"), "-");
    EXPECT_EQ(key("more/profLab"), "UI.heroType.yx");
    EXPECT_EQ(Text("sheet/sourceLab"),
              LocalizationInfo::getTextWithParam("UI.item.get", {LocalizationInfo::getText("item.hd.sc")}));

    TreasureInstInfo::AddNewTreasure("seal", false);
    TreasureInstInfo::getInstInfo("seal")->SetBelong("archer");
    // The sheet is shown again because the bearer was set after it was first filled.
    DetailPanel::show(seal, nullptr);
    Pass(0.5f);
    // Without this check, a hero name that itself came out as a dash would let the next comparison
    // pass.
    EXPECT_NE(Text("sheet/nameLab"), "-");
    EXPECT_EQ(Text("sheet/nameLab"), HeroInfo::datasByName()["archer"]->locNameDone());
    Click("sheet/sourceLab");
    EXPECT_THAT(UIManager::OpenPanels(), testing::Contains(Shop));
}

// The attribute row of the piece worn in the hand gives the attack type, the row of the body's piece the
// armour type; holding an icon tells it, and letting go hides the tip. The hero's own types never stand in
// for them.
TEST_F(CardScreenTest, TheWornWeaponAndArmourGiveTheTypes) {
    using Action = engine::PointerEvent::Action;
    AddRows("Hero", R"([{"name": "scout", "subType": "yx", "quality": 3, "prefab": "Unit/huangzhong"},
                        {"name": "monk", "subType": "yx", "quality": 3, "prefab": "Unit/huangzhong"}])");
    // The scout's own types, 1 and 3, differ from the 2 that his bow and his coat each give, so a
    // panel that read the hero's row would show other tips than sharp and light.
    AddRows("HeroAttr", R"([{"name": "scout", "damageType": 1, "defType": 3},
                            {"name": "monk", "damageType": 3, "defType": 1}])");
    AddRows("EquipPath", R"([{"name": "scout", "wHand": "bow", "wBody": "coat"},
                             {"name": "monk", "wHand": "staff", "wBody": "robe"}])");
    // The monk's staff names no type, and his robe has no attribute row.
    AddRows("EquipAttr", R"([{"name": "bow", "atkType": 2}, {"name": "coat", "defType": 2},
                             {"name": "staff", "atk": 5}])");
    const auto cards = std::make_shared<std::vector<std::shared_ptr<HeroInfo>>>();
    for (const char* card : {"scout", "monk"}) {
        HeroInstInfo::AddNew(card, true);
        cards->push_back(HeroInfo::datasByName()[card]);
    }
    CardAttrPanel::show(cards, 0);
    Pass(0.5f);
    // Posts only one half of a click, so the tip can be read while the icon is held. The step lets
    // the panel handle the event before the caller looks.
    const auto hold = [this](const char* icon, Action action) {
        engine::Input::Post(engine::PointerEvent{
            action, ui->GetComponent<kit::UiRoot>()->WorldToScreen(Node(icon)->Position())});
        Step();
    };
    const auto text = [](const char* format, const char* name) {
        return LocalizationInfo::getTextWithParam(format, {LocalizationInfo::getText(name)});
    };
    hold("sprAtkType", Action::Press);
    ASSERT_TRUE(Shows("labelTips"));
    EXPECT_EQ(Text("labelTips"), text("UI.damageType", "UI.damageType.sharp"));
    hold("sprAtkType", Action::Release);
    EXPECT_FALSE(Shows("labelTips"));
    hold("sprDefType", Action::Press);
    EXPECT_EQ(Text("labelTips"), text("UI.armorType", "UI.armorType.light"));
    hold("sprDefType", Action::Release);

    // The monk has types 3 and 1 in his own row, so a fallback to the hero would show the icons
    // here.
    CardAttrPanel::show(cards, 1);
    Pass(0.5f);
    EXPECT_FALSE(Shows("sprAtkType") || Shows("sprDefType"));
}

// A star's eight gains pop up around the model 1.5 s after it, though a slot's equipment takes the hero's
// place meanwhile. Another hero shown before then cancels them; gains already on their way go on.
TEST_F(CardScreenTest, AStarsGainsPopUpUnlessAnotherHeroShowsFirst) {
    AddRows("Hero", R"([{"name": "scout", "subType": "yx", "quality": 3, "prefab": "Unit/huangzhong"}])");
    AddRows("HeroAttr", R"([{"name": "scout", "z": 100, "w": 40, "m": 70, "t": 100}])");
    const auto cards = std::make_shared<std::vector<std::shared_ptr<HeroInfo>>>();
    for (const char* card : {"archer", "scout"}) {
        HeroInstInfo::AddNew(card, true);
        cards->push_back(HeroInfo::datasByName()[card]);
    }
    // Looks at the messages before each of 144 frames, because a line may come and go between two
    // checks. The set counts a line once however many frames it stays, but it would also merge two
    // gains with equal text, so a result of 8 needs eight different texts.
    const auto gains = [] {
        std::set<std::string> texts;
        for (int frame = 0; frame < 36 * 4; ++frame) {
            for (const auto& line : UIManager::instance()->panelPopMsg->Children())
                texts.insert(line->FindBelow("lblMsg")->GetComponent<kit::Label>()->Text());
            Step();
        }
        return texts.size();
    };
    // The gains start 1.5 s after the star. At 0.2 s the equipment cell leaves them coming, while
    // the step to the scout cancels them; at 1.7 s they have already started, so the same step no
    // longer stops them.
    for (const auto [after, click, shown] : {std::tuple{0.2f, "gridEquip/Item0000/Collider", 8},
                                             {0.2f, "goBtnRight", 0},
                                             {1.7f, "goBtnRight", 8}}) {
        // Each round opens on the archer again, since goBtnRight leaves the panel on the scout.
        CardAttrPanel::show(cards, 0);
        Pass(0.5f);
        HeroInstInfo::byName("archer")->SetStar(1);
        // From the second round on the star is already 1, so the gains there follow from this
        // event and not from a changed value.
        GameEventMgr::inst().TriggerGameEvent(EGameEvent::CardRankUp, {"archer", 1});
        Pass(after);
        Click(click);
        EXPECT_EQ(gains(), shown) << click << " " << after << " s after the star";
    }
}

// A unify box offers the exclusives drawn when its record was made; the player takes exactly one of them.
TEST_F(CardScreenTest, AUnifyBoxGivesTheOneExclusiveThatWasPicked) {
    constexpr auto kUnify = AwardInstInfo::eAwardType::unify;
    constexpr auto kNormal = LevelInfo::eDiff::normal;
    AddRows("ChapterAward",
            R"([{"name": "all_chapter1", "camp": "all", "chapterId": 1, "diff1_award1": "offer"}])");
    AddRows("Equipment", R"([{"name": "ex_bow", "type": "exclusive", "quality": 5, "subType": "weapon"},
                             {"name": "ex_helm", "type": "exclusive", "quality": 5, "subType": "helmet"}])");
    AddRows("DropTable", R"([{"name": "offer", "exclusives": "ex_bow|2_2-10000#ex_helm|2_2-10000"}])");
    const auto chapter = ChapterAwardInfo::getAwardInfo("all", 1);
    // The record made here draws the exclusives, so the Equipment and DropTable rows must be in
    // place before this call.
    AwardInstInfo::setAwardState(chapter, kUnify, kNormal, 1, AwardInstInfo::eAwardState::canGet);

    AwardPanel::show(ECampType::all, kNormal, 1, 1, kUnify);
    ASSERT_TRUE(Shows("awardGrid/Item0001"));
    // The table lists two exclusives, so a third cell would be a leftover or a repeat.
    EXPECT_FALSE(Shows("awardGrid/Item0002"));
    Click("GetAwardBtn");
    EXPECT_FALSE(AwardInstInfo::isAwardGot(chapter, kUnify, kNormal, 1)) << "nothing was picked";

    // The second cell holds the helm, so the claim must add the table's 2 of ex_helm and leave
    // ex_bow at 0.
    Click("awardGrid/Item0001/collider");
    Click("GetAwardBtn");
    EXPECT_TRUE(AwardInstInfo::isAwardGot(chapter, kUnify, kNormal, 1));
    EXPECT_EQ(ItemInstInfoBase::GetItemCount("ex_helm"), 2);
    EXPECT_EQ(ItemInstInfoBase::GetItemCount("ex_bow"), 0);
}

}  // namespace
}  // namespace Tavrin::test
