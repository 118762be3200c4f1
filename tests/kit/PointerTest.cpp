/*
 * Tests how presses, drags and the wheel find their object and what buttons, listeners and scroll
 * views make of them. A test shows a layout from JSON, binds handlers that add to one list of
 * events, sends pointer input in the layout's coordinates, and compares the list or the positions
 * of objects. The order in that list is part of what is checked.
 */
#include <gmock/gmock.h>

#include "kit/UiTest.h"
#include "kit/input/EventListener.h"
#include "kit/input/HitTest.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/Panel.h"
#include "kit/widgets/ScrollView.h"
#include "kit/widgets/Widget.h"

namespace kit {
namespace {

using engine::SceneObject;
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

class PointerTest : public UiTest {
protected:
    void RecordClicks(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) BindClick(Node(name), this, &PointerTest::Record);
    }

    void Record(SceneObject* clicked) { events.push_back(clicked->Name()); }

    // Takes a point in the root's coordinates and asks the hit map in screen coordinates, as the
    // pointer would; an empty name means that nothing was hit.
    std::string HitAt(Vec2 point) const {
        const auto hit = HitMap().At(root->WorldToScreen({point, 0}));
        return hit ? hit->Name() : "";
    }

    // Ten cells, 100 high, in a view 300 high about (200, 0).
    engine::Ref<ScrollView> ShowList() {
        // The view reaches from -150 to 150, so Cell0 to Cell2 show at 100, 0 and -100, while
        // Cell3 at -200 is clipped.
        Show(R"({"children": [{"name": "List", "style": "list", "position": [200, 0], "set": {"Grid": {
            "children": [{"name": "Cell${index}", "repeat": 10, "Widget": {"size": 100}, "Button": {}}]}}}]})");
        return Get<ScrollView>("List");
    }

    std::vector<std::string> events;
};

TEST_F(PointerTest, TheForemostListenerOrBlockerTakesThePointer) {
    Show(R"({"children": [
        {"name": "A", "Widget": {"size": 100}, "Button": {}},
        {"name": "B", "children": [{"name": "Inner", "Widget": {"size": 100, "depth": 99}, "Button": {}}]},
        {"name": "Cover", "Panel": {}, "Solid": {"size": 100, "input": "block"}},
        {"name": "Decoration", "Solid": {"size": 100}}]})");
    // Inner's depth of 99 ranks it within B alone, so the later sibling Cover still lies over it.
    // The decoration has no input and lets the pointer through.
    EXPECT_EQ(HitAt({0, 0}), "Cover") << "a depth counts only among siblings";
    // A size of 100 reaches 50 from the centre, so 51 is just outside.
    EXPECT_EQ(HitAt({51, 0}), "");

    // A panel that cannot be seen does not block. B, the later sibling, then wins over A until A's
    // depth is raised.
    Get<Panel>("Cover")->SetAlpha(0);
    EXPECT_EQ(HitAt({0, 0}), "Inner");
    Get<Widget>("A")->SetDepth(1);
    EXPECT_EQ(HitAt({0, 0}), "A");
    Node("A")->SetLocalScale(engine::kZero);
    EXPECT_EQ(HitAt({0, 0}), "Inner");
}

TEST_F(PointerTest, APanelOnTopEscapesItsClipAndLaterSiblings) {
    Show(R"({"children": [
        {"Panel": {"size": 10}, "children": [
            {"name": "Tip", "Panel": {"onTop": true}, "Solid": {"size": 100, "input": "block"}}]},
        {"name": "Later", "Solid": {"size": 300, "input": "block"}}]})");
    // The outer panel clips at 5 from its centre and the later sibling covers the point, yet the
    // tip is hit.
    EXPECT_EQ(HitAt({40, 40}), "Tip");
}

TEST_F(PointerTest, BindingReplacesAndADisabledButtonStillClicks) {
    Show(R"({"children": [{"name": "Ok", "style": "button", "Button": {"enabled": false}}]})");
    BindClick(Get<Button>("Ok"), this, [this] { events.push_back("replaced"); });
    // Takes the place of the handler bound before, so a click is recorded once, under the object's
    // name.
    RecordClicks({"Ok"});
    Click("Ok");
    EXPECT_THAT(events, ElementsAre("Ok"));
    EXPECT_EQ(Get<Button>("Ok")->CurrentState(), Button::State::Disabled);
}

TEST_F(PointerTest, AClickSurvivesAnUnsteadyFingerButNotAReleaseElsewhere) {
    Show(R"({"children": [{"name": "Ok", "style": "button"}]})");
    RecordClicks({"Ok"});
    Drag({0, 0}, {200, 0});
    EXPECT_THAT(events, IsEmpty());
    Drag({0, 0}, {40, 0});
    EXPECT_THAT(events, ElementsAre("Ok"));
}

TEST_F(PointerTest, ADropArrivesThoughTheDraggedObjectWasHidden) {
    Show(R"({"children": [{"name": "Field", "position": [0, 200], "Widget": {"size": 200}},
                          {"name": "Card", "Widget": {"size": 100}}]})");
    // Both record clicks, so a drag wrongly taken for a click would show up among the events.
    RecordClicks({"Card", "Field"});
    EventListener& card = EventListener::Get(Node("Card"));
    // Hides the card in the middle of its own drag; the drop must still name it, and its release
    // must still come last.
    card.onDrag = [](SceneObject* self, Vec2) { self->SetActive(false); };
    card.onPress = [&](SceneObject*, bool pressed) { events.push_back(pressed ? "press" : "release"); };
    EventListener::Get(Node("Field")).onDrop = [&](SceneObject*, SceneObject* dragged) {
        events.push_back("drop " + dragged->Name());
    };
    Drag({0, 0}, {0, 200});
    EXPECT_THAT(events, ElementsAre("press", "drop Card", "release"));
}

TEST_F(PointerTest, AHandlerMayDestroyItsObject) {
    Show(R"({"children": [{"name": "Ok", "style": "button"}]})");
    RecordClicks({"Ok"});
    // The object is gone before the click that the press would have led to, so its click handler
    // must not run.
    EventListener::Get(Node("Ok")).onPress = [](SceneObject* self, bool) { engine::DestroyImmediate(self); };
    Click("Ok");
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(PointerTest, ADragOnACellScrollsItsListInsteadOfClicking) {
    const auto list = ShowList();
    RecordClicks({"Cell1", "Cell3"});
    EXPECT_EQ(CenterOf("Cell0"), Vec2(200, 100));
    Click("Cell3");

    // Pulls the content up by 100, taking Cell0 from 100 to 200; anything beyond that is the list
    // coasting on after the release.
    Drag({200, 0}, {200, 100});
    EXPECT_THAT(events, IsEmpty()) << "Cell3 was clipped and Cell1 was dragged";
    Pass(3);
    EXPECT_GT(CenterOf("Cell0").y, 250) << "it coasts on";
    EXPECT_NEAR(CenterOf("List").y, 0, 0.01f) << "the view stays put";

    // Brings Cell3 into the view, where the click that missed before now lands.
    list->SetScrollPosition({0, 300});
    Click("Cell3");
    EXPECT_THAT(events, ElementsAre("Cell3"));
}

TEST_F(PointerTest, AListComesToRestInsideItsContent) {
    ShowList();
    // Pulls the first cell down past its resting place at 100, to which the list springs back by
    // itself.
    Drag({200, 100}, {200, -100});
    EXPECT_LT(CenterOf("Cell0").y, 100);
    Pass(2);
    EXPECT_NEAR(CenterOf("Cell0").y, 100, 0.01f);

    Point(Action::Move, {200, 0});
    Send(engine::WheelEvent{-50});
    Pass(2);
    // At the end of the content the last cell touches the lower edge: -150 plus half a cell is
    // -100.
    EXPECT_NEAR(CenterOf("Cell9").y, -100, 0.01f);

    // Two cells are left, 200 high in a view of 300, so there is nothing to scroll and the list
    // returns to its start.
    for (int i = 2; i < 10; ++i) Node("Grid")->Child(i)->SetActive(false);
    Pass(2);
    EXPECT_NEAR(CenterOf("Cell0").y, 100, 0.01f) << "what fits rests at the content pivot";
}

// A row of rewards, say, reads from its first cell even when it is centred.
TEST_F(PointerTest, ACentredRowThatOverflowsStartsAtItsFirstCell) {
    Show(R"({"children": [{"name": "Row", "style": "sidewaysList", "ScrollView": {"contentPivot": "center"},
        "set": {"Grid": {"children": [{"name": "Cell${index}", "repeat": 8, "Widget": {"size": 100}}]}}}]})");
    // Eight cells need 800, more than the view has, so the first one sits at the left edge instead
    // of half the row being out of reach.
    EXPECT_NEAR(CenterOf("Cell0").x, -250, 0.01f);

    // Three cells are left, and the middle one, Cell1, comes to the centre.
    for (int i = 3; i < 8; ++i) Node("Grid")->Child(i)->SetActive(false);
    Get<ScrollView>("Row")->ResetPosition();
    EXPECT_NEAR(CenterOf("Cell1").x, 0, 0.01f) << "what fits rests at the centre";
}

TEST_F(PointerTest, ASpringArrivesOnceUnlessAPressCancelsIt) {
    const auto list = ShowList();
    const auto arrived = [&] { events.push_back("arrived"); };
    // Cell5 lies 500 below Cell0, so this target brings it to the middle of the view.
    list->SpringTo({0, 500}, 8, arrived);
    Pass(2);
    EXPECT_NEAR(CenterOf("Cell5").y, 0, 0.01f);

    list->SpringTo({0, 200}, 8, arrived);
    // The press stops the spring on its way, and its callback must not run later either: one
    // arrival is all that is recorded.
    Click(Vec2(200, 0));
    Pass(2);
    EXPECT_THAT(events, ElementsAre("arrived"));
}

}  // namespace
}  // namespace kit
