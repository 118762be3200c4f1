/*
 * Checks the panel stack of UIManager in PanelTest and single widgets in WidgetTest. PanelTest
 * writes its own UIPanels rows and puts TracedPanel behind the plain panels, so that a test can
 * open and close them and compare the steps they wrote down; the two message boxes use their real
 * templates. The steps of all panels go into one shared Trace, which TakeTrace empties, so what a
 * test reads depends on when it last took the trace. Widget tests build their nodes from JSON
 * texts with Show and then drive them by clicks, by direct calls or by letting time pass.
 */
#include <gmock/gmock.h>

#include "base/FirstUse.h"
#include "base/Lifetime.h"
#include "core/AudioMgr.h"
#include "data/store/Tables.h"
#include "engine/Log.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Fields.h"
#include "engine/time/Time.h"
#include "kit/UiTest.h"
#include "kit/tween/PropertyTweens.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/ScrollView.h"
#include "kit/widgets/Toggle.h"
#include "support/TableRows.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/ClientMessage.h"
#include "ui/framework/MsgBoxOK.h"
#include "ui/framework/MsgBoxOkCancel.h"
#include "ui/framework/Tips.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/animation/Carousel.h"
#include "ui/framework/lists/UIScrollViewMgr.h"
#include "ui/framework/widgets/PressOn.h"
#include "ui/framework/widgets/ScrollMessage.h"
#include "ui/framework/widgets/SmallButtons.h"

namespace Tavrin {
namespace {

using testing::ElementsAre;
using enum PanelDef;
using Trace = std::vector<std::string>;

// Writes down its steps, and runs the argument of its show request.
class TracedPanel : public BasePanel {
    // The node's name comes first, so that steps of several panels can be told apart in the one
    // shared list.
    void Note(const std::string& step) { base::FirstUse<Trace>().push_back(Node().Name() + " " + step); }
    void onFirst() override { Note("first"); }
    void onFocus() override { Note("focus"); }
    void onLostFocus() override { Note("blur"); }
    void onClose() override { Note("close"); }
    void onShow(const PanelArgs& args) override {
        // Noted before the argument runs, because that call may close this panel and open another,
        // whose steps must come after this one.
        Note("show");
        args.Get<base::Delegate<void()>>(0)();
    }
};
ENGINE_COMPONENT(TracedPanel);

class PanelTest : public kit::UiTest {
protected:
    // Starts from EngineTest::SetUp and sets root itself from the UIRoot template. The templates
    // and rows are written before that, so that they are in place when the manager comes up.
    void SetUp() override {
        EngineTest::SetUp();
        for (const PanelDef panel : {None, MsgBox, PanelDef::MsgBoxOK, MsgBoxOKCancel, Login, Home, Combat}) {
            const std::string name = base::EnumName(panel);
            const bool dialog = panel == PanelDef::MsgBoxOK || panel == MsgBoxOKCancel;
            // The dialogs are loaded from UI/Panels, and one of them is spelled with Ok there but
            // OK in the enum, so its path cannot be made from its name. The other panels are
            // loaded by their plain name, which is that of the TracedPanel template added below.
            const std::string path = panel == MsgBoxOKCancel ? "UI/Panels/MsgBoxOkCancel"
                                     : dialog                ? "UI/Panels/" + name
                                                             : name;
            engine::Resources::AddTemplate(name, base::Json::Parse(R"({"TracedPanel": {}})"));
            // The tests lean on these differences: Login and Home are full screens, Combat is
            // neither full nor has music, MsgBox has music without being full, and MsgBoxOKCancel
            // is the one row that asks for the blur.
            test::AddRow("UIPanels", {{"Index", static_cast<int>(panel)},
                                      {"Name", name},
                                      {"Path", path},
                                      {"FullScreen", int(panel == Login || panel == Home)},
                                      {"BlurBg", int(panel == MsgBoxOKCancel)},
                                      {"ScaleAnim", int(dialog)},
                                      {"Music", panel == Login    ? "Music/title"
                                                : panel == MsgBox ? "Music/map"
                                                                  : ""}});
        }
        root =
            engine::Instantiate(engine::Resources::LoadTemplate("parts/UIRoot"))->GetComponent<kit::UiRoot>();
        Step();
    }

    // Hands over the steps so far and leaves the list empty, so the next call reports what came
    // after this one.
    static Trace TakeTrace() { return std::exchange(base::FirstUse<Trace>(), {}); }
    static bool Shows(PanelDef panel) { return UIManager::getPanel(panel)->ActiveSelf(); }

    // Presses and releases at the same screen point, taken before the press, so a node that moves
    // or scales when pressed still gets its click.
    void ClickOn(std::string_view name) {
        const engine::Vec3 world = Node(name)->Position();
        Send(engine::PointerEvent{Action::Press, root->WorldToScreen(world)});
        Send(engine::PointerEvent{Action::Release, root->WorldToScreen(world)});
    }
};

TEST_F(PanelTest, PanelsGetTheirStepsAndOnlyAFullScreenHidesWhatIsBeneath) {
    UIManager::showPanel(Login);
    // Login loses the focus before Combat gets its first step, but stays visible, since Combat is
    // not a full screen.
    UIManager::showPanel(Combat);
    EXPECT_TRUE(Shows(Login));
    EXPECT_THAT(TakeTrace(), ElementsAre("Login first", "Login show", "Login focus", "Login blur",
                                         "Combat first", "Combat show", "Combat focus"));
    UIManager::showPanel(Home);
    EXPECT_FALSE(Shows(Login) || Shows(Combat));

    // Throws away the steps of opening Home, so that the next check holds those of closing alone.
    TakeTrace();
    // Closed from the middle of the stack, Combat still gets both blur and close. No panel gains
    // the focus by it, because Home stays on top; Login gets the focus when Home goes.
    UIManager::closePanel(Combat);
    UIManager::hideTopPanel();
    EXPECT_THAT(TakeTrace(),
                ElementsAre("Combat blur", "Combat close", "Home blur", "Home close", "Login focus"));
    EXPECT_TRUE(Shows(Login));
}

TEST_F(PanelTest, TwoEqualNeighboursNeverLeaveTheScreenBlank) {
    // Home is in the stack twice, with Combat between the two entries. Closing Combat makes them
    // neighbours, and both stand for the same panel: taking the upper entry away must not hide the
    // panel that the lower one still needs.
    for (const PanelDef panel : {Login, Home, Combat, Home}) UIManager::showPanel(panel);
    UIManager::closePanel(Combat);
    EXPECT_TRUE(Shows(Home));
    UIManager::hideTopPanel();
    EXPECT_THAT(UIManager::OpenPanels(), ElementsAre(Login, Home));
    EXPECT_TRUE(Shows(Home));
    // Showing the panel that is already on top adds no second entry.
    UIManager::showPanel(Home);
    EXPECT_THAT(UIManager::OpenPanels(), ElementsAre(Login, Home));
}

TEST_F(PanelTest, APanelMayReplaceItselfWhileItIsShown) {
    UIManager::showPanel(Login);
    // The argument runs inside Combat's own show step, so the stack changes while showPanel is
    // still at work on it. Combat must be gone afterwards, and its focus step must not follow that
    // of Home.
    UIManager::showPanel(Combat, {base::Delegate<void()>([] {
                             UIManager::closePanel(Combat);
                             UIManager::showPanel(Home);
                         })});
    EXPECT_THAT(UIManager::OpenPanels(), ElementsAre(Login, Home));
    EXPECT_EQ(TakeTrace().back(), "Home focus");
}

TEST_F(PanelTest, AQuestionClosesWhilePausedAndNeitherEscapeNorAQueuedShowLosesItsAnswer) {
    UIManager::showPanel(Login);
    // With the time scale at 0 the dialog must still open, take its click and close, so its
    // animations cannot depend on scaled time.
    engine::Time::SetScale(0);
    // Records which panel is on top at the moment the answer runs, not after it.
    PanelDef topAtAnswer = None;
    MsgBoxOkCancel::show("Sure?", [&] { topAtAnswer = UIManager::getTopPanel(); });
    Pass(0.3f);
    ClickOn("btnOK");
    // After the click the dialog is still closing, and a show request made now is refused for the
    // moment: showPanel returns false and Combat waits its turn.
    EXPECT_TRUE(UIManager::isInCover());
    EXPECT_FALSE(UIManager::showPanel(Combat));
    // Escape arrives while the dialog is on its way out. It must neither cancel the answer nor
    // close another panel.
    Send(engine::KeyEvent{engine::Key::Escape, true});
    Pass(0.5f);
    // Login on top means that the dialog had left the stack when the answer ran, and that the
    // waiting Combat had not opened yet.
    EXPECT_EQ(topAtAnswer, Login);
    EXPECT_THAT(UIManager::OpenPanels(), ElementsAre(Login, Combat));
    EXPECT_FALSE(UIManager::isInCover());
}

TEST_F(PanelTest, TheLatestMusicPlaysAndTheBlurShowsOnlyWhileARowAsksForIt) {
    Trace played;
    engine::Mixer::Get().onPlay +=
        [&](const engine::AudioClip& clip, float) { played.push_back(clip.Path()); };
    const auto blurred = [] { return UIManager::instance()->panelBlur->ActiveSelf(); };
    UIManager::showPanel(Login);
    UIManager::showPanel(MsgBox);
    UIManager::showPanel(Combat);
    // Combat has no music, so MsgBox's map music went on under it. With MsgBox gone, the nearest
    // row with music is Login's, and the title starts again: three plays for four steps.
    UIManager::closePanel(MsgBox);
    EXPECT_THAT(played, ElementsAre("Music/title", "Music/map", "Music/title"));
    EXPECT_FALSE(blurred());

    MsgBoxOkCancel::show("Sure?", [] {});
    EXPECT_TRUE(blurred());
    UIManager::showPanel(Combat);
    EXPECT_TRUE(blurred()) << "a row beneath a dialog asks for the blur";
    UIManager::showPanel(Home);
    EXPECT_FALSE(blurred()) << "a full screen hides what it covers";
    // With Home gone the dialog is visible again beneath Combat, and the blur returns with it.
    UIManager::hideTopPanel();
    EXPECT_TRUE(blurred());
}

// The battle plays its music without a panel of its own; a manager that goes takes any music with it.
TEST_F(PanelTest, TheMusicEndsWithTheManager) {
    UIManager::showPanel(Combat);
    AudioMgr::playMusic(engine::AudioClip::Load("Music/map"));
    ASSERT_TRUE(AudioMgr::inst().MusicSource().IsPlaying());
    // The music source belongs to AudioMgr and outlives the manager's node, so the music would
    // play on if the manager did not stop it.
    engine::DestroyImmediate(&UIManager::instance()->Node());
    EXPECT_FALSE(AudioMgr::inst().MusicSource().IsPlaying());
}

TEST_F(PanelTest, AnOkCallbackMayCloseThePanelBeneathItsDialog) {
    UIManager::showPanel(Login);
    UIManager::showPanel(Home);
    // The callback takes away whatever is on top. Home goes only because the dialog has already
    // left the stack; were the dialog still in it, Home would remain.
    Tavrin::MsgBoxOK::show("Done", [] { UIManager::hideTopPanel(); });
    Pass(0.3f);
    ClickOn("btnOK");
    Pass(0.5f);
    EXPECT_THAT(UIManager::OpenPanels(), ElementsAre(Login));
}

TEST_F(PanelTest, ANewManagerRebuildsTheStack) {
    UIManager::showPanel(Login);
    UIManager::showPanel(Home);
    // The list of open panels survives the manager. The new one must make the panels again and
    // also work out which are covered: Home is a full screen, so Login stays hidden.
    engine::DestroyImmediate(&root->Node());
    engine::Instantiate(engine::Resources::LoadTemplate("parts/UIRoot"));
    Step();
    EXPECT_TRUE(Shows(Home));
    EXPECT_FALSE(Shows(Login));
}

TEST_F(PanelTest, ASecondToastRestartsTheTime) {
    ClientMessage::show("one", 1, true);
    Pass(0.8f);
    ClientMessage::show("two", 1, true);
    // This is 1.6 s after the first toast, whose own time ended at 1 s. The second ends at 0.8 + 1
    // = 1.8 s, so the toast is gone at 1.9 s.
    Pass(0.8f);
    EXPECT_TRUE(Node("ClientMessage")->ActiveSelf());
    Pass(0.3f);
    EXPECT_FALSE(Node("ClientMessage")->ActiveSelf());
}

// Screens that come and go end neither a toast nor a pop message: the toast lives its time, and every queued
// message shows in turn and lives as long as its template keeps it. Combat stands for a dialog, Login and
// Home for screens.
TEST_F(PanelTest, ToastsAndPopMessagesOutliveTheScreensThatRaisedThem) {
    const auto shown = [] { return UIManager::instance()->panelPopMsg->ChildCount(); };
    UIManager::showPanel(Login);
    UIManager::showPanel(Combat);
    ClientMessage::show("Not yet", 1, true);
    // The 0.5 spaces the messages: they show at about 0, 0.5 and 1 s. That gives the counts 1
    // after the first frame, 2 at 0.6 s and 3 at 1.1 s, by which time none has ended.
    UIManager::addPopMsg("Gold+5", "", {}, false, 0.5f);
    UIManager::addPopMsg("Gold+6", "", {}, false, 0.5f);
    UIManager::addPopMsg("Gold+7", "", {}, false, 0.5f);
    UIManager::closePanel(Combat);
    Step();
    EXPECT_EQ(shown(), 1);
    UIManager::showPanel(Home);
    Pass(0.6f);
    EXPECT_EQ(shown(), 2) << "a covered screen's messages go on, and the waiting ones show";
    // Takes away Home and then Login, so the stack is empty while one message still waits.
    UIManager::hideTopPanel();
    UIManager::hideTopPanel();
    Pass(0.3f);
    EXPECT_TRUE(Node("ClientMessage")->ActiveSelf()) << "the toast outlives the screens";
    Pass(0.2f);
    EXPECT_FALSE(Node("ClientMessage")->ActiveSelf()) << "and ends when its time is up";
    EXPECT_EQ(shown(), 3) << "the last shows after the stack has emptied";

    Pass(3);
    EXPECT_EQ(shown(), 0) << "each message ends as its template has it";
}

// A tooltip whose template is missing or holds no tooltip is an error, and nothing shows.
TEST_F(PanelTest, ATooltipWithoutItsTemplateIsLoggedAndSkipped) {
    engine::Resources::AddTemplate("Plain", base::Json::Parse("{}"));
    for (const char* path : {"UI/Tips/Nowhere", "Plain"}) {
        engine::Ref<Tips> inst;
        EXPECT_FALSE(
            Tips::ShowTips(inst, path, "tip", &root->Node(), {}, ETipsAnchor::left, kit::Alignment::center));
        // Taking the errors also clears them, so the second path is judged by its own.
        EXPECT_FALSE(TakeErrors().empty()) << path;
    }
}

class WidgetTest : public kit::UiTest {};

// Writes its index into its label whenever it is placed, so the text tells which entry a reused
// cell stands for.
class NumberCell : public UIScrollViewMgr::ExItem {
    void onReposition() override { SetLable(root->GetComponent<kit::Label>(), posIndex()); }
};

TEST_F(WidgetTest, ALongListKeepsOnlyAScreenfulOfCells) {
    engine::Resources::AddTemplate("Cell", base::Json::Parse(R"({"Label": {"size": [100, 100]}})"));
    const auto list = Show(R"({"style": "recyclingList", "with": {"perLine": 2, "item": "Cell"}})")
                          ->GetComponent<UIScrollViewMgr>();
    list->setItemRealCount<NumberCell>(10000);
    EXPECT_TRUE(list->isOnHead());

    // Scrolls from the first entry to the last, 9999, which takes a while; the pass below lets it
    // arrive.
    list->CenterOn(9999);
    Pass(4);
    EXPECT_TRUE(list->isOnTail());
    // Two cells a line make 14 cells seven lines, however long the list is.
    EXPECT_EQ(Node("Grid")->ChildCount(), 14);
    EXPECT_EQ(list->getItem(9999).root->GetComponent<kit::Label>()->Text(), "9999");

    // The list shrinks from 10000 to 3 while it stands at its tail. The old position no longer
    // exists, so it must go back to the head.
    list->setItemRealCount<NumberCell>(3);
    Step();
    EXPECT_TRUE(list->isOnHead());
    EXPECT_EQ(Node("Grid")->GetComponentsInChildren<kit::Label>().size(), 3u);
}

TEST_F(WidgetTest, ABoundLabelFollowsItsRecord) {
    const auto label =
        Show(R"({"Label": {}, "WidgetValue": {"TableName": "Score", "ID": 1, "Format": "{0}/{1}",
                                "Fields": [{"name": "have"}, {"name": "need"}]}})")
            ->GetComponent<kit::Label>();
    // Neither field has a value yet, and a missing value reads as 0.
    EXPECT_EQ(label->Text(), "0/0");
    Tables::updateRecord("Score", 1, "have", "35");
    // The label is checked after this call, which passes the changed record on to what is bound to
    // it. The other field has no value yet and keeps its 0.
    Tables::pushNotify();
    EXPECT_EQ(label->Text(), "35/0");
}

TEST_F(WidgetTest, AToggleLabelTakesTheStyleOfItsStateAndOneWithoutALabelIsLogged) {
    // The raw string needs its j delimiter: the name Label(Name) is followed by a quote, and that
    // pair would end a plain raw string.
    const auto toggle = Show(R"j({"Toggle": {}, "ButtonFS": {},
                                  "children": [{"name": "Label(Name)", "Label": {}}]})j");
    Step();
    const auto label = toggle->Find("Label(Name)")->GetComponent<kit::Label>();
    EXPECT_EQ(label->effect, kit::TextEffect::shadow);
    toggle->GetComponent<kit::Toggle>()->SetValue(true);
    // The new value alone is not what is tested: the button is told to take the style of the state
    // that the toggle now has.
    toggle->GetComponent<ButtonFS>()->Toggle();
    EXPECT_EQ(label->effect, kit::TextEffect::outline);

    Show(R"({"Toggle": {}, "ButtonFS": {}})");
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("Label(Name)")));
}

TEST_F(WidgetTest, ATooltipSitsBesideItsAnchorFitsItsTextAndHidesOnEmptyText) {
    const auto anchor = Show(R"({"Widget": {"size": 10}})");
    engine::Ref<Tips> tip;
    // On the right side the box is centred half its width before the given point: 100 - 360 / 2 =
    // -80. The y of 20 is kept, and the z of 9 is dropped to 0.
    Tips::ShowTips(tip, "UI/Tips/Tips_ADtype", "Strong against riders", anchor.Get(), {100, 20, 9},
                   ETipsAnchor::right, kit::Alignment::center);
    ASSERT_TRUE(tip);
    const auto background = tip->Node().Find("sprBg")->GetComponent<kit::Widget>();
    const auto text = tip->Node().Find("labelTips")->GetComponent<kit::Label>();
    // The box is 360 wide: its right edge meets the anchor.
    EXPECT_EQ(tip->Node().LocalPosition(), engine::Vec3(-80, 20, 0));
    // The background takes its height from the text, with a fixed 36 added.
    EXPECT_EQ(background->Height(), text->Height() + 36);

    Tips::ShowTips(tip, "UI/Tips/Tips_ADtype", "", anchor.Get(), {}, ETipsAnchor::left, kit::Alignment::left);
    EXPECT_FALSE(tip->Node().ActiveSelf());
    // One child shows that the second call used the tooltip held in tip and made no other.
    EXPECT_EQ(anchor->ChildCount(), 1);
}

// The one tooltip of a kind moves between anchors: it takes each new anchor's scale, and a side that is
// neither left nor right leaves it where it was.
TEST_F(WidgetTest, AMovedTooltipTakesItsNewAnchorsScaleAndAnUnknownSideLeavesItInPlace) {
    const auto first = Show(R"({"Widget": {"size": 10}})");
    const auto second = Show(R"({"Widget": {"size": 10}})");
    engine::Ref<Tips> tip;
    Tips::ShowTips(tip, "UI/Tips/Tips_ADtype", "Strong against riders", first.Get(), {100, 20, 0},
                   ETipsAnchor::right, kit::Alignment::center);
    ASSERT_TRUE(tip);
    // A scale of its own, which must not survive the move to the second anchor.
    tip->Node().SetLocalScale(engine::Vec3(2));

    // The value 2 is outside left and right. The local position stays at -80, 20 although the call
    // gives zeros, while parent, scale and text are still taken over.
    Tips::ShowTips(tip, "UI/Tips/Tips_ADtype", "Weak against archers", second.Get(), {0, 0, 0},
                   static_cast<ETipsAnchor>(2), kit::Alignment::center);
    EXPECT_EQ(tip->Node().Parent().Get(), second.Get());
    EXPECT_EQ(tip->Node().LocalScale(), engine::kOne);
    EXPECT_EQ(tip->Node().LocalPosition(), engine::Vec3(-80, 20, 0));
    EXPECT_EQ(tip->Node().Find("labelTips")->GetComponent<kit::Label>()->Text(), "Weak against archers");
}

// The middle child is told at the first move past 3 units after the callback was set, even when it was
// found before.
TEST_F(WidgetTest, ACarouselTellsALateCallbackOfItsMiddleChildAtTheNextMove) {
    const auto view = Show(R"({"ScrollView": {"size": [600, 200], "movement": "horizontal"}, "children": [
        {"name": "Grid", "Grid": {"cellSize": [200, 100]}, "UIScaleOnChild2": {"centerScale": 2}, "children": [
            {"name": "a", "Widget": {}}, {"name": "b", "position": [200, 0], "Widget": {}}]}]})");
    const auto scroll = view->GetComponent<kit::ScrollView>();
    const auto carousel = Node("Grid")->GetComponent<UIScaleOnChild2>();
    const auto moveTo = [&](float x) {
        scroll->SetScrollPosition({x, 0});
        Step();
    };
    // The carousel finds its middle child before a callback is set, so there is no change left to
    // report when one arrives.
    moveTo(0);
    ASSERT_EQ(carousel->TopObject().Get(), Node("a").Get());
    std::vector<std::string> told;
    carousel->OnTopChange = {this, [&] { told.push_back(carousel->TopObject()->Name()); }};

    // Exactly 3 units is not past the limit, so the callback hears nothing yet.
    moveTo(3);
    EXPECT_THAT(told, testing::IsEmpty());
    moveTo(10);
    EXPECT_THAT(told, ElementsAre("a"));
    // The middle child is still a, which has been told, so this move adds nothing. At -200 the
    // second cell reaches the middle and b is told.
    moveTo(20);
    moveTo(-200);
    EXPECT_THAT(told, ElementsAre("a", "b"));
}

// Of two children within half a cell of the middle, the first is drawn on top; the others take their depth
// from the cells between them and the middle.
TEST_F(WidgetTest, ACarouselPutsTheFirstChildNearTheMiddleOnTop) {
    const auto view = Show(R"({"ScrollView": {"size": [600, 200], "movement": "horizontal"}, "children": [
        {"name": "Grid", "Grid": {"cellSize": [200, 100]}, "UIScaleOnChild2": {"centerScale": 2}, "children": [
            {"name": "z", "Widget": {}}, {"name": "a", "Widget": {"depth": 7}}, {"name": "b", "Widget": {}},
            {"name": "c", "Widget": {}}]}]})");
    Node("a")->SetLocalPosition({1000, 0, 0});
    Node("b")->SetLocalPosition({1050, 0, 0});
    Node("c")->SetLocalPosition({1250, 0, 0});
    // Puts the middle at x 1000. With cells 200 wide, a is 0 away and b 50, both within the 100 of
    // half a cell; c is 250 away, or 1.25 cells.
    view->GetComponent<kit::ScrollView>()->SetScrollPosition({-1000, 0});
    Step();

    const auto depth = [&](const char* child) { return Node(child)->GetComponent<kit::Widget>()->Depth(); };
    EXPECT_EQ(Node("Grid")->GetComponent<UIScaleOnChild2>()->TopObject().Get(), Node("a").Get());
    // The top child has 1000 added to its own depth of 7. Of the others, b is less than a whole
    // cell away and gets 200, c is one whole cell away and gets 100.
    EXPECT_EQ(depth("a"), 1007);
    EXPECT_EQ(depth("b"), 200);
    EXPECT_EQ(depth("c"), 100);
    // Fits a scale that falls from 2 by 0.5 for each cell of distance: 2 - 1.25 * 0.5 = 1.375.
    EXPECT_FLOAT_EQ(Node("c")->LocalScale().x, 1.375f);
}

TEST_F(WidgetTest, OnlyTheLatestMaskDarkens) {
    const auto first = Show(R"({"Solid": {}, "BlackMask": {}})")->GetComponent<kit::Solid>();
    const auto second = Show(R"({"Solid": {}, "BlackMask": {}})")->GetComponent<kit::Solid>();
    EXPECT_FALSE(first->Enabled());
    EXPECT_TRUE(second->Enabled());
    // Hiding the latest mask hands the darkening back to the one before it.
    second->Node().SetActive(false);
    EXPECT_TRUE(first->Enabled());
    EXPECT_FLOAT_EQ(first->Alpha(), 0.5f);
}

TEST_F(WidgetTest, ARotationButtonTurnsOnlyWhileEnabledAndATipLineWithoutItsLineIsLogged) {
    const auto button = Show(R"({"Widget": {"size": 100}, "UIButtonRotation2": {"pressed": [0, 0, 90]}})");
    button->GetComponent<UIButtonRotation2>()->SetEnabled(false);
    Click(engine::Vec2(0));
    // A disabled button does not even get a tween, so its absence shows that the click started
    // nothing.
    EXPECT_FALSE(button->GetComponent<kit::TweenRotation>());
    button->GetComponent<UIButtonRotation2>()->SetEnabled(true);
    Click(engine::Vec2(0));
    EXPECT_TRUE(button->GetComponent<kit::TweenRotation>());

    Show(R"({"ScrollTip": {"startTip": "UI.tip", "count": 3}})");
    Pass(0.1f);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("ScrollMessage")));
}

// The rest angle is taken at start, and a disable puts a running turn back to it, clicked or not.
TEST_F(WidgetTest, ARotationButtonTurnsFromTheAngleItStartedAt) {
    const auto button = Show(R"({"Widget": {"size": 100}, "UIButtonRotation2": {"pressed": [0, 0, 90]}})");
    const auto rotation = button->GetComponent<UIButtonRotation2>();
    const auto turned = [&] { return button->LocalRotation().EulerAngles().z; };
    // Lets the button start and take its rest angle of 0 before anything turns it.
    Step();
    // A turn that the button did not begin itself. Half a second in, it is between 0 and 60, and
    // the disable must both stop it and put the angle back.
    kit::TweenRotation::Begin(*button, 1, engine::Quat::Euler({0, 0, 60}));
    Pass(0.5f);
    rotation->SetEnabled(false);
    EXPECT_NEAR(turned(), 0, 0.01f);
    EXPECT_FALSE(button->GetComponent<kit::TweenRotation>()->Enabled());

    rotation->SetEnabled(true);
    // Sets another angle after the start. The click must end at 0 + 90 = 90, not at 30 + 90 = 120,
    // because the turn is measured from the rest angle.
    button->SetLocalRotation(engine::Quat::Euler({0, 0, 30}));
    Click(engine::Vec2(0));
    Pass(0.3f);
    EXPECT_NEAR(turned(), 90, 0.01f);
}

// The lines logged from here on that start with the text.
struct LogWatch : base::Tracked {
    // The callback keeps its own copy of the text but writes to this object's lines, so a watch
    // has to stay where it was made while it listens.
    explicit LogWatch(std::string start) {
        engine::Log::Listen({this, [this, start](const engine::LogEntry& entry) {
                                 if (entry.message.starts_with(start)) lines.push_back(entry.message);
                             }});
    }
    std::vector<std::string> lines;
};

TEST_F(WidgetTest, ARenderQueueOffsetHoldsEveryMaterialBelowAndNamesOneWithoutAShader) {
    const auto holder = Show(R"({"SetRenderQueue": {"mRendererQueue": 5},
        "children": [{"name": "Shown", "MeshRenderer": {}}, {"name": "Bare", "MeshRenderer": {}}]})");
    const LogWatch watch("Game object: ");
    const auto shown = holder->Find("Shown")->GetComponent<engine::MeshRenderer>()->SharedMaterial();
    const auto bare = holder->Find("Bare")->GetComponent<engine::MeshRenderer>()->SharedMaterial();
    bare->shader.clear();
    // Set to 0 so that a write to it would show: a material that is left alone keeps this value.
    bare->renderQueue = 0;
    // Two frames give two equal lines. They name the object that holds SetRenderQueue, not the
    // child with the bare material.
    Step(2);
    EXPECT_EQ(shown->renderQueue, engine::Material::kDefaultQueue + 5);
    EXPECT_EQ(bare->renderQueue, 0) << "a material without a shader is left alone";
    EXPECT_THAT(watch.lines, ElementsAre(R"(Game object: "Screen" Material missing!)",
                                         R"(Game object: "Screen" Material missing!)"))
        << "once a frame";
}

TEST_F(WidgetTest, HoldingRepeatsAndATapClicksOnce) {
    int clicks = 0;
    PressOn::Get(Show(R"({"Widget": {"size": 100}})")).onClick = [&](engine::SceneObject*) { ++clicks; };
    Click(engine::Vec2(0));
    EXPECT_EQ(clicks, 1);
    // Held for 1.2 s, the press adds two clicks, release included, to the one from the tap: 1 + 2
    // = 3.
    Point(Action::Press, {0, 0});
    Pass(1.2f);
    Point(Action::Release, {0, 0});
    EXPECT_EQ(clicks, 3);
}

}  // namespace
}  // namespace Tavrin
