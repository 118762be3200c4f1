/*
 * Runs the tutorial guide over one small screen built from JSON and checks what its cover shows. A
 * test hands Begin the guide rows; Begin loads them, registers the screen, creates the guide
 * manager and only then shows the screen. Taps on the cover or raised game events move the steps
 * on, and the outcome is read from the scene nodes, from GuideCover and from the stored status of
 * a step. Steps are chained by LastGuideID, so finishing one lets the next begin.
 */
#include "MenuFixture.h"
#include "core/GameManager.h"
#include "kit/widgets/DrawOrder.h"
#include "player/records/GuideInstInfo.h"
#include "player/records/HeroInstInfo.h"
#include "ui/framework/MsgBoxOK.h"
#include "ui/framework/guide/GuideCover.h"
#include "ui/framework/guide/GuideMgr.h"
#include "ui/framework/guide/GuidePoint.h"

namespace Tavrin::test {
namespace {

// One screen, "BasePanel", with the anchors "Small", "Wide", "LowWide" and "Area".
class GuideTest : public MenuFixture {
protected:
    using enum EGuideStatus;

    // Takes the Guide rows as a JSON array. Fields that a row leaves out are part of several
    // tests: no PanelName, no GuidePointName, no Skip.
    void Begin(const char* steps) {
        AddRows("Guide", steps);
        // The spaces in " Small " matter: the first test names that anchor "Small" and finds it,
        // so the match has to ignore them. "Tap" has no GuidePoint of its own; the last test
        // expects the grid to give it one.
        engine::Resources::AddTemplate("BasePanel", base::Json::Parse(R"({"BasePanel": {}, "children": [
            {"name": "Small", "position": [200, 0], "Widget": {"size": [50, 80]}, "GuidePoint": {"PointName": " Small "}},
            {"name": "Wide", "position": [-200, 0], "Widget": {"size": [300, 100]}, "GuidePoint": {"PointName": "Wide"}},
            {"name": "LowWide", "position": [400, -280], "Widget": {"size": [260, 80]}, "GuidePoint": {"PointName": "LowWide"}},
            {"name": "Area", "Widget": {"size": [100, 37]}, "GuidePoint": {"PointName": "Area"}},
            {"name": "Cell", "GuidePoint": {"bDynamicName": true}},
            {"name": "List", "GuidePointGrid": {"PrefixPointName": "row", "maxCount": 3}, "children": [
                {"name": "Item0002", "children": [{"name": "Tap", "Widget": {}, "Button": {}}]}]}]})"));
        // The screen is registered under the Signin entry but with the path "BasePanel", and it is
        // this second name that the steps' PanelName uses.
        AddPanel(Signin, "BasePanel");
        // Called for its effect alone: the manager must exist before the screen is shown.
        GuideMgr::inst();
        UIManager::showPanel(Signin);
    }

    // Runs sixty frames, so that sizes, scales and figures are read once the cover has come to
    // rest and not on the way.
    void LetItSettle() {
        for (int frame = 0; frame < 60; ++frame) Step();
    }
    static EGuideStatus Status(int id) { return GuideInstInfo::GetGuideStatus(id); }
    // Sends an event without the game action that would cause it, which lets a test choose its
    // arguments freely, even ones of the wrong type.
    static void Raise(EGameEvent event, const GameEventArgs& args) {
        GameEventMgr::inst().TriggerGameEvent(event, args);
    }
    // The node must exist and carry a Widget; neither is checked here.
    engine::Vec2 SizeOf(std::string_view node) const {
        return Node(node)->GetComponent<kit::Widget>()->Size();
    }
};

// "Small" lies right of the centre, at x 200, so the girl stands on the left; "Wide" lies at -200
// and the sides change over. The button's scale follows the target too: 1 for a width of 50, 3 for
// a width of 300.
TEST_F(GuideTest, TheSpotlightFitsItsTargetAndTheGuideStandsOpposite) {
    Begin(R"([
        {"GuideID": 1, "PanelName": "BasePanel", "GuidePointName": "Small", "GuidePointType": "Button", "GuideText": "a"},
        {"GuideID": 2, "LastGuideID": 1, "PanelName": "BasePanel", "GuidePointName": "Wide", "GuidePointType": "Button", "GuideText": "b"},
        {"GuideID": 3, "LastGuideID": 2, "PanelName": "BasePanel", "GuidePointName": "Area", "GuidePointType": "Area"}])");
    LetItSettle();
    EXPECT_FLOAT_EQ(Node("goButton")->LocalScale().x, 1);
    EXPECT_EQ(SizeOf("sprFingerSprite").y, 134);
    EXPECT_TRUE(Shows("goLeftGirl"));

    Click("goButton");
    LetItSettle();
    EXPECT_FLOAT_EQ(Node("goButton")->LocalScale().x, 3);
    EXPECT_EQ(SizeOf("sprFingerSprite").y, 200);
    EXPECT_TRUE(Shows("goRightGirl"));
    EXPECT_FALSE(Shows("goLeftGirl"));

    // No settling this time: the mask must have its size within the single frame that Click runs
    // after the release.
    Click("goButton");
    EXPECT_EQ(SizeOf("sprAreaMask"), engine::Vec2(522, 509));
}

// Low on the right the finger comes from the left, its arm rising: at a wide button it taps the near end's
// lower corner, so that the arm lies beside the button and not over the row above it.
TEST_F(GuideTest, TheFingerTapsAWideButtonLowOnTheRightAtItsNearLowerCorner) {
    Begin(
        R"([{"GuideID": 1, "PanelName": "BasePanel", "GuidePointName": "LowWide", "GuidePointType": "Button"}])");
    Pass(2);
    ASSERT_TRUE(Shows("sprFingerSprite"));
    // Gives a node's place in the cover's own coordinates, so that the difference of two places is
    // in the same units as the widget sizes, whatever the scale of the UI root.
    const auto inCover = [&](std::string_view node) {
        return Node("GuideCover")->InverseTransformPoint(Node(node)->Position());
    };
    // Where the hand's picture hangs from, beside the fingertip.
    const engine::Vec3 hand = inCover("sprFingerSprite") - inCover("LowWide");
    // The button is 260 wide, so its near, left end is at -130 from its centre.
    const float nearEnd = -Node("LowWide")->GetComponent<kit::Widget>()->Width() / 2;
    // With the end at -130, the hand has to hang left of -90.
    EXPECT_LT(hand.x, nearEnd + 40);
    // The button is 80 high and its lower edge is 40 below the centre, so -20 asks for a place in
    // the lowest quarter or beneath it.
    EXPECT_LT(hand.y, -20);
}

// Gains that float up while the guide speaks pass beneath her words.
TEST_F(GuideTest, PopMessagesFloatBeneathTheGuidesWords) {
    Begin(R"([{"GuideID": 1, "PanelName": "BasePanel", "GuideText": "a"}])");
    LetItSettle();
    ASSERT_TRUE(Shows("lblLeft"));
    UIManager::addPopMsg("Range+0", "", {}, true, 0.1f);
    // Long enough for the message to be in the scene and short enough for it to be there still;
    // the ASSERT below checks this.
    for (int frame = 0; frame < 5; ++frame) Step();
    const std::vector<kit::Placement> order = kit::DrawOrder(*ui);
    // The index in the draw order, where a lower one lies beneath. A node that is not in the list
    // gets the list's length, which would count as topmost, so the test first makes sure that the
    // message exists and the label shows.
    const auto at = [&](const engine::SceneObject* node) {
        return std::ranges::find(order, node, &kit::Placement::node) - order.begin();
    };
    const Object message = UIManager::instance()->panelPopMsg->FindBelow("lblMsg");
    ASSERT_TRUE(message && Shows("lblLeft"));
    EXPECT_LT(at(message), at(Node("lblLeft")));
}

// Skipping completes steps 1 and 2 and begins step 3, which has no Skip and so stays UnCompleted.
// Step 4 may be skipped, but its predecessor is not done, and it remains UnStart.
TEST_F(GuideTest, ASkipStopsAtTheFirstStepThatMayNotBeSkipped) {
    Begin(
        R"([{"GuideID": 1, "PanelName": "BasePanel", "Skip": 1}, {"GuideID": 2, "LastGuideID": 1, "Skip": 1},
              {"GuideID": 3, "LastGuideID": 2}, {"GuideID": 4, "LastGuideID": 3, "Skip": 1}])");
    Click("btnSkipGuide");
    EXPECT_THAT((std::vector{Status(1), Status(2), Status(3), Status(4)}),
                testing::ElementsAre(Completed, Completed, UnCompleted, UnStart));
    EXPECT_TRUE(GuideMgr::inst().HasUnCompletedGuide());
}

// TriggerParam joins card and slot: "liubei_Head". The first three events each miss in one
// respect: another slot, a flag that says the rank up is not possible, and another kind of event
// that carries the very same text.
TEST_F(GuideTest, ATriggeredStepWaitsForItsOwnCardAndSlot) {
    Begin(
        R"([{"GuideID": 1, "PanelName": "BasePanel", "TriggerType": "EquipCanRankUp", "TriggerParam": "liubei_Head"}])");
    Raise(EGameEvent::EquipCanRankUp, {"liubei", eEquipPos::Hand, true});
    Raise(EGameEvent::EquipCanRankUp, {"liubei", eEquipPos::Head, false});
    Raise(EGameEvent::CardCanRankUp, {"liubei_Head", true});
    EXPECT_FALSE(GuideCover::isShowing());
    Raise(EGameEvent::EquipCanRankUp, {"liubei", eEquipPos::Head, true});
    EXPECT_TRUE(GuideCover::isShowing());
}

// A screen's name is text; anything else names no screen, not even the empty name of a step without one.
TEST_F(GuideTest, AScreenShownWithoutATextNameMatchesNoStep) {
    // Begin has already shown "BasePanel", which does not match a step without a PanelName, so the
    // cover is still down when the first event is raised.
    Begin(R"([{"GuideID": 1}])");
    Raise(EGameEvent::PanelShow, {42});
    EXPECT_FALSE(GuideCover::isShowing());
    Raise(EGameEvent::PanelShow, {std::string()});
    EXPECT_TRUE(GuideCover::isShowing());
}

// A notice opened over the step's screen is answered first; the step waits, and then shows as it did.
TEST_F(GuideTest, AStepGivesWayToADialogOverItsScreen) {
    Begin(R"([{"GuideID": 1, "PanelName": "BasePanel", "Pause": 1, "Force": 1, "GuideText": "a"}])");
    LetItSettle();
    ASSERT_TRUE(Shows("goLeftGirl"));
    MsgBoxOK::show("notice", {});
    LetItSettle();
    EXPECT_FALSE(GuideCover::isShowing());
    // The pause goes and comes with the step's display, while the stored status stays UnCompleted
    // throughout; that is what lets the step return after the dialog.
    EXPECT_FALSE(GameManager::GetInstance().Pause());

    Click("MsgBoxOK/btnOK");
    LetItSettle();
    EXPECT_FALSE(Shows("MsgBoxOK"));
    EXPECT_TRUE(Shows("goLeftGirl"));
    EXPECT_TRUE(GameManager::GetInstance().Pause());
    EXPECT_EQ(Status(1), UnCompleted);
}

// Step 1 names no anchor and step 2 asks for a drag, so neither offers a button to tap. A tap on
// the cover itself ends each, although Force is set, and during step 2 the cover still names
// "Wide" as the receiver of events.
TEST_F(GuideTest, AForcedStepWithNothingToTapCanStillBeEnded) {
    Begin(R"([{"GuideID": 1, "PanelName": "BasePanel", "Force": 1},
              {"GuideID": 2, "LastGuideID": 1, "PanelName": "BasePanel", "GuidePointName": "Wide", "GuidePointType": "Drag", "Force": 1}])");
    Click("goCover");
    EXPECT_EQ(GuideCover::eventReceiver(), Node("Wide"));
    Click("goCover");
    EXPECT_FALSE(GuideMgr::inst().HasUnCompletedGuide());
}

TEST_F(GuideTest, AnchorsTakeTheirNamesAtRunTime) {
    // No row has the id 9, so the step before these two can never be completed; the rows are there
    // to mention the two names.
    Begin(R"([{"GuideID": 1, "LastGuideID": 9, "PanelName": "BasePanel", "GuidePointName": "first"},
              {"GuideID": 2, "LastGuideID": 9, "PanelName": "BasePanel", "GuidePointName": "second"}])");
    for (const char* name : {"first", "second"}) Node("Cell")->GetComponent<GuidePoint>()->SetPointName(name);
    // Keys are the screen's name and the anchor's, joined by an underscore. Renaming from "first"
    // to "second" has to remove the old key, and anchors that no step here names, such as "Wide",
    // are not in the list.
    EXPECT_THAT(GuideMgr::inst().ActiveGuidePointList,
                testing::ElementsAre(testing::Key("BasePanel_second")));
    LetItSettle();
    // The grid's prefix "row" and the name of the item that holds the button, "Item0002", make up
    // the anchor's name.
    EXPECT_EQ(Node("Tap")->GetComponent<GuidePoint>()->PointName, "rowItem0002");
}

}  // namespace
}  // namespace Tavrin::test
