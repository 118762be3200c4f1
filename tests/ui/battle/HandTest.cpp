/*
 * Plays battles on the battle screen with pointer taps and drags and checks what becomes of the
 * cards, the energy and the units. A HandTest stocks the deck with Bring, opens the battle with
 * Fight, makes its gestures, and lets time run with Pass or Step where a result needs it. Bring
 * numbers its cards card0, card1 and so on across calls. The hand shows six cards and one more
 * waits as the next, so the deck sizes matter. AutoLaneTest needs no screen: it checks the lane
 * choice of automatic play as plain arithmetic.
 */
#include <gmock/gmock.h>

#include "battle/units/components/ComponentAttribute.h"
#include "engine/audio/Mixer.h"
#include "systems/progress/GameEventMgr.h"
#include "ui/battle/BattleScreenFixture.h"
#include "ui/battle/hand/AutoCombatBehaviour.h"

namespace Tavrin::test {
namespace {

using testing::IsEmpty;

class HandTest : public BattleScreenFixture {
protected:
    static constexpr float kOwnHalf = -5;
    static constexpr float kEnemyHalf = 5;
    // Energy goes on gathering during the few frames of a gesture.
    static constexpr float kTrickle = 0.1f;

    static int Played() { return static_cast<int>(CombatHeroInfo::GetCombat().size()); }

    // Slot nodes are numbered from 1 and slots from 0, so slot 0 is looked up as Slot1. Hidden
    // children are skipped; a filled slot must show one card, its own, and an empty slot none.
    void ExpectCardsInTheirSlots() {
        for (int slot = 0; slot < CombatHeroInfo::showCount; ++slot) {
            int shown = 0;
            for (const Object& card : Node("Slot" + std::to_string(slot + 1))->Children()) {
                if (!card->ActiveSelf()) continue;
                ++shown;
                EXPECT_EQ(card->Name(), CardName(slot));
                EXPECT_EQ(card->LocalPosition(), engine::kZero);
            }
            EXPECT_EQ(shown, Card(slot) ? 1 : 0) << "slot " << slot;
        }
    }
};

TEST_F(HandTest, ACardsStarsMakeItsUnitStronger) {
    Bring(4);
    // Both rows have the same attributes and cost, so the star alone can make the health differ.
    for (const auto& [name, star] : {std::pair("recruit", 0), std::pair("veteran", 1)}) {
        BattleFixture::AddUnitRows(
            eAvatarType::hero,
            {.name = name, .attrs = R"({"t": 100, "hpMax": "t*10"})", .row = R"({"fei": 3})"});
        HeroInstInfo::AddNew(name, true);
        HeroInstInfo::byName(name)->SetStar(star);
        SystemLevelInfo::self().CurHeroGroup()->AddCard(HeroInstInfo::byName(name));
    }
    Fight();
    for (int slot = 0; slot < CombatHeroInfo::showCount; ++slot) {
        // Refilled before each drag, so that a lack of energy cannot keep a card back.
        SetEnergy(10);
        Drag(OnSlot(slot), OnLane(2, kOwnHalf));
        Pass(0.6f);
    }
    const auto health = [](const char* name) {
        return Living(name).at(0)->GetAttrComponent()->GetAttr("hp");
    };
    EXPECT_GT(health("veteran"), health("recruit"));
}

TEST_F(HandTest, ACardDraggedToTheLeftHalfIsPaidForAndTheNextTakesItsSlot) {
    Bring(8);
    Fight();
    // Both names are read before the drag, because afterwards slot 2 holds another card.
    const std::string played = CardName(2);
    const std::string next = CombatHeroInfo::GetNextShow()->heroName();

    Drag(OnSlot(2), OnLane(2, kOwnHalf));
    // The cost of 3 is taken at once: 10 - 3 = 7.
    EXPECT_NEAR(Battle().fei(), 7, kTrickle);
    Pass(0.6f);
    EXPECT_EQ(Text("FeiLab"), "7");
    ASSERT_EQ(Living(played).size(), 1);
    EXPECT_EQ(Living(played)[0]->wayId(), 2);
    EXPECT_EQ(CardName(2), next);
    EXPECT_TRUE(CombatHeroInfo::GetNextShow());
    ExpectCardsInTheirSlots();
}

TEST_F(HandTest, ADragThatEndsAnywhereElseSpendsNothingAndReturnsTheCard) {
    Bring(8);
    Fight();
    // With lane 1 closed, its own half becomes one of the wrong ends in the list below.
    Level().setWayEnabled(1, false);
    for (const engine::Vec2 end : {OnLane(2, kEnemyHalf), OnLane(1, kOwnHalf), OnLane(3, -11), OnSlot(4),
                                   On("PauseBtn"), engine::Vec2(-50, -50)}) {
        Drag(OnSlot(0), end);
        // Exact, unlike the check after a paid drag: full energy stays at 10, so the frames of the
        // gesture add nothing.
        EXPECT_EQ(Battle().fei(), 10);
        EXPECT_FALSE(HeroGridItem::ClickedItem() || CombatPanel::Inst()->ShowPrefab() || Shows("RedWarn"));
        ExpectCardsInTheirSlots();
    }
}

TEST_F(HandTest, ATappedCardStaysSelectedUntilItCanBePlayed) {
    Bring(8);
    Fight();
    std::vector<std::string> heard;
    engine::Mixer::Get().onPlay +=
        [&](const engine::AudioClip& clip, float) { heard.push_back(clip.Path()); };
    Click(OnSlot(0));
    EXPECT_THAT(heard, IsEmpty()) << "a card is picked in silence";
    // The refused tap keeps the card selected, so the tap on lane 3 below plays it without a new
    // pick.
    Click(OnLane(2, kEnemyHalf));
    EXPECT_TRUE(Shows("RedWarn"));
    Pass(0.4f);
    EXPECT_FALSE(Shows("RedWarn"));
    Click(OnLane(3, kOwnHalf));
    EXPECT_EQ(Played(), 1);

    Click(On("nextHeroTransform"));
    Click(OnLane(3, kOwnHalf));
    EXPECT_EQ(Played(), 1) << "the next card is not in the hand yet";
}

// The red mark of a tap where the card cannot go is hidden 0.35 s after that tap, whatever follows it: a
// later tap does not lengthen the first one's time, and choosing another card does not cut it short.
TEST_F(HandTest, EachTapsRedMarkLastsItsOwnTime) {
    Bring(8);
    Fight();
    Click(OnSlot(0));
    Click(OnLane(2, kEnemyHalf));
    Pass(0.2f);
    Click(OnLane(1, kEnemyHalf));
    EXPECT_TRUE(Shows("RedWarn"));
    // This is 0.2 + 0.15 = 0.35 s after the first tap, but 0.15 s after the second.
    Pass(0.15f);
    EXPECT_FALSE(Shows("RedWarn")) << "the first tap's time is up";

    Click(OnLane(2, kEnemyHalf));
    Click(OnSlot(1));
    ASSERT_EQ(HeroGridItem::ClickedItem(), Card(1));
    EXPECT_TRUE(Shows("RedWarn"));
    Pass(0.35f);
    EXPECT_FALSE(Shows("RedWarn"));
}

TEST_F(HandTest, ACardThatCostsTooMuchSaysSoAndShowsWhatIsMissing) {
    Bring(6, R"({"fei": 4})");
    Fight();
    SetEnergy(1);
    // The mask covers the missing share of the cost: (4 - 1) / 4 = 0.75.
    EXPECT_NEAR(Card(0)->findComponent<kit::Sprite>("IconMask")->FillAmount(), 0.75f, 0.02f);
    EXPECT_FALSE(Card(0)->findComponent<kit::Sprite>("Icon")->Gray()) << "the mask alone shows the lack";
    Drag(OnSlot(0), OnLane(2, kOwnHalf));
    EXPECT_TRUE(Shows("feiNotEnough"));
    EXPECT_EQ(Played(), 0);

    Level().Pause();
    SetEnergy(0);
    EXPECT_EQ(Text("FeiLab"), "0");
}

TEST_F(HandTest, TacticsGoAnywhereOnALaneAndStartWhereTheirKindSays) {
    Bring(1, R"({"subType": "zs", "zsType": "way1"})");
    Bring(1, R"({"subType": "zs", "zsType": "way3"})");
    Fight();
    // Both cards are dropped on lane 1. The way1 card starts where that lane starts, the way3 card
    // at the centre of lane 2.
    const std::pair<std::string, engine::Vec3> cases[] = {{"card0", Level().getWayStartPoint(1, false)},
                                                          {"card1", Level().getWayCenter(2)}};
    for (const auto& [name, start] : cases) {
        Drag(On(name), OnLane(1, kEnemyHalf));
        Step(2);
        ASSERT_EQ(Living(name).size(), 1) << name;
        EXPECT_NEAR(engine::Distance(engine::Vec2(Living(name)[0]->position()), engine::Vec2(start)), 0,
                    0.01f);
    }
}

TEST_F(HandTest, TheHandClosesUpWhenTheDeckIsDryEvenWithACardInFlight) {
    Bring(7);
    Fight();
    const std::string second = CardName(1);
    const std::string first = CardName(0);
    // No time passes between the drags, so the first card is still in flight when the second is
    // played. The waiting card fills slot 3; nothing is left for slot 0, and the five remaining
    // cards move up into slots 0 to 4.
    Drag(OnSlot(3), OnLane(1, kOwnHalf));
    Drag(OnSlot(0), OnLane(2, kOwnHalf));
    Pass(1);
    EXPECT_EQ(CardName(0), second);
    EXPECT_FALSE(Card(5));
    ExpectCardsInTheirSlots();

    Kill(Living(first).at(0));
    Pass(1);
    EXPECT_EQ(CardName(5), first);
    ExpectCardsInTheirSlots();
}

TEST_F(HandTest, TheTutorialHearsOfAPlayableCardOnceInAProcess) {
    int starts = 0;
    GameEventMgr::inst().RegisterGameEvent(EGameEvent::CombatStart,
                                           {this, [&](const GameEventArgs&) { ++starts; }});
    Bring(6);
    Fight();
    Pass(1);
    CombatPanel::Inst()->resetData();
    Pass(2);
    EXPECT_EQ(starts, 1);
}

TEST_F(HandTest, AutomaticPlayLeavesTacticsAloneAndStopsWithTheLevel) {
    Bring(3, R"({"subType": "zs"})");
    Bring(3, R"({"fei": 1})");
    Fight();
    Click(On("AutoBtn"));
    Pass(5.5f);
    EXPECT_EQ(Played(), 2);
    // Names compare as text, which works while the numbers have one digit: card0 to card2 are the
    // tactics.
    for (const auto& card : CombatHeroInfo::GetCombat()) EXPECT_GE(card->heroName(), "card3");

    Level().LeaveLevel(1);
    Pass(10);
    EXPECT_EQ(Played(), 2);
}

// While an online level waits for its result, automatic play goes on picking, but the level takes no card.
TEST_F(HandTest, AutomaticPlayGoesOnWhileTheLevelEnds) {
    Bring(3);
    Fight();
    Click(On("AutoBtn"));
    GameManager::LevelSys().bIsEnding = true;
    bool picked = false;
    // Looked at in every frame, since a pick may be gone again by the end of the loop.
    for (int frame = 0; frame < 3 * 36; ++frame, Step()) picked = picked || HeroGridItem::ClickedItem();
    EXPECT_TRUE(picked);
    EXPECT_EQ(Played(), 0);
}

TEST_F(HandTest, AutomaticPlayForgetsAPickThatWasPlayedByHand) {
    Bring(1);
    Fight();
    SetEnergy(0);
    Click(On("AutoBtn"));
    Pass(2);
    // Energy comes and the card is played with no frame between, so automatic play cannot use its
    // pending pick first.
    Battle().updateFei(10);
    Card(0)->OnCombatPanelClicked(Level().getWayPoint(2, 10, 10));
    for (int frame = 0; frame < 100; ++frame) {
        Step();
        ASSERT_FALSE(HeroGridItem::ClickedItem());
    }
    ExpectCardsInTheirSlots();
}

TEST(AutoLaneTest, OpenLanesShareHalfOfAClosedLanesWeight) {
    // Lanes 1 to 3 weigh 25, 50 and 25. The expected counts fit closed lanes taken in order, each
    // giving half its weight, rounded down, to each other open lane. With 1 and 2 closed, lane 1
    // first makes it 62 and 37, then lane 2 gives 62 / 2 = 31, so lane 3 has 37 + 31 = 68 and 32
    // rolls choose no lane.
    const std::pair<std::array<bool, 3>, std::array<int, 4>> cases[] = {
        {{true, true, true}, {0, 25, 50, 25}},  {{false, true, true}, {1, 0, 62, 37}},
        {{true, false, true}, {0, 50, 0, 50}},  {{false, false, true}, {32, 0, 0, 68}},
        {{false, true, false}, {20, 0, 80, 0}}, {{false, false, false}, {100, 0, 0, 0}}};
    for (const auto& [open, expected] : cases) {
        std::array<int, 4> chosen{};
        // Each roll from 1 to 100 is tried once, so the counts are exact percentages. Index 0
        // collects the rolls without a lane.
        for (int roll = 1; roll <= 100; ++roll) ++chosen[AutoCombatBehaviour::LaneForRoll(roll, open)];
        EXPECT_EQ(chosen, expected);
    }
}

}  // namespace
}  // namespace Tavrin::test
