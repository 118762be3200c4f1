/*
 * Drives the widgets as a player and a screen would, and reads back their state. A test builds its
 * nodes from a JSON template, changes them through setters or posted input events, and lets frames
 * run so that layout and input take effect. It then compares text, sizes, positions, draw order or
 * the pixels of a captured window. Layout numbers are in the root's units, with the origin at the
 * centre of the root. The last two fixtures write small pictures of their own instead of using a
 * root.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "base/Numbers.h"
#include "base/Utf8.h"
#include "engine/ContentTest.h"
#include "engine/display/Window.h"
#include "engine/render/Art.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Font.h"
#include "engine/render/Texture.h"
#include "engine/time/Time.h"
#include "kit/UiTest.h"
#include "kit/widgets/Grid.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/ProgressBar.h"
#include "kit/widgets/Sprite.h"
#include "kit/widgets/SpriteAnimation.h"
#include "kit/widgets/TextInput.h"
#include "kit/widgets/Toggle.h"
#include "kit/widgets/text/TextBlock.h"

namespace kit {
namespace {

using engine::Vec2;
using testing::ElementsAre;
using WidgetTest = UiTest;
using FlipBookTest = engine::ContentTest;
using SpriteArtTest = engine::ContentTest;

TEST(Markup, NestsColoursAndLeavesOtherBracketsAlone) {
    // Colours form a stack: [-] drops the latest and brings back the one below. So c is red again,
    // d has no colour of its own, and the last [-], with nothing left to drop, still vanishes from
    // the text.
    const StyledText text = ParseMarkup("[ff0000]a[00FF00]b[-]c[-]d[-]");
    EXPECT_EQ(text.characters, U"abcd");
    EXPECT_EQ(text.styles[1].color, (engine::Color{0, 1, 0, 1}));
    EXPECT_EQ(text.styles[2].color, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(text.styles[3].color, std::nullopt);
    // Brackets that hold no known tag, or that are not closed, are ordinary text and must survive.
    EXPECT_EQ(StripMarkup("[Guild] [b]魏[/b] [12] [ff00"), "[Guild] 魏 [12] [ff00");
}

TEST_F(WidgetTest, ALabelGrowsShrinksAndTruncatesAsSoonAsItsTextIsSet) {
    Show(R"({"children": [{"name": "Tall", "Label": {"width": 200, "text": "Short"}},
                          {"name": "Boxed", "Label": {"size": [200, 30]}}]})");
    const auto tall = Get<Label>("Tall");
    const int oneLine = tall->Height();
    tall->SetText("The empire, long divided, must unite");
    // A label given a width alone wraps and grows downwards. One unit is allowed for the rounding
    // of heights.
    EXPECT_GE(tall->Height(), 2 * oneLine - 1);

    const auto boxed = Get<Label>("Boxed");
    boxed->SetText("The empire must unite");
    // With both sides fixed, the font shrinks first and the text stays whole. Text is cut when
    // shrinking is not enough, as with the 500 letters below, or with one long word in a width of
    // 40.
    EXPECT_LT(boxed->Block().FontSize(), boxed->fontSize);
    EXPECT_TRUE(boxed->Block().Whole());
    boxed->SetText(std::string(500, 'W'));
    EXPECT_LE(boxed->PrintedSize().x, 200);
    EXPECT_LE(boxed->Block().LineCount(), 2);
    EXPECT_FALSE(boxed->Block().Whole());
    boxed->SetText("Unconquerable");
    boxed->SetWidth(40);
    EXPECT_FALSE(boxed->Block().Whole());
}

// Between the outlines of the words on either side of a space lies at least half a space of ground: on a
// label as it is set, and on one squeezed into a button, in windows of the game's size and smaller.
TEST_F(WidgetTest, OutlinedWordsKeepTheirSpacesAtEverySizeAndScale) {
    constexpr std::array<int, 3> kGround{51, 77, 102};
    constexpr int kShade = 12;  // What the edge of a glyph may tint beyond its ink.
    const auto camera = engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>();
    camera->clears = true;
    camera->backgroundColor = engine::Color::FromBytes(kGround[0], kGround[1], kGround[2]);
    Show(R"({"children": [
        {"name": "Caption", "position": [-300, 100], "Label": {"text": "Our morale", "fontSize": 20, "bold": true,
         "pivot": "left", "effect": "outline"}},
        {"name": "Squeezed", "position": [-300, 0], "Label": {"text": "Usar nuevo", "fontSize": 24, "bold": true,
         "pivot": "left", "size": [102, 40], "effect": "outline"}}]})");
    // The second label must really be squeezed, or the test would measure two labels at their full
    // font size and miss the harder case.
    ASSERT_LT(Get<Label>("Squeezed")->Block().FontSize(), 24);

    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{921, 518}}) {
        auto window = engine::Window::Offscreen(width, height);
        window.DrawScene();
        const engine::Bitmap picture = window.Capture();
        // The scene keeps its shape, so the tighter side decides: 921 / 1280 and 518 / 720 both
        // come to about 0.719.
        const float scale = std::min(width / 1280.f, height / 720.f);
        // A point of a label, and the pixel that shows it, from the top left of the window.
        const auto pixelOf = [&](const Label& label, Vec2 point) {
            const Vec2 screen = root->WorldToScreen(label.Node().TransformPoint({point, 0}));
            // Screen points count upwards from the bottom and bitmap rows downwards from the top,
            // hence the flip. In the smaller window the screen point (340, 460) becomes the pixel
            // (245, 187).
            return glm::ivec2(base::RoundToInt(screen.x * scale),
                              base::RoundToInt(height - screen.y * scale));
        };
        for (const char* name : {"Caption", "Squeezed"}) {
            const auto label = Get<Label>(name);
            const TextBlock& block = label->Block();
            const size_t space = label->Text().find(' ');
            const engine::Rect rect = label->LocalRect();
            const glm::ivec2 top = pixelOf(*label, {rect.x, rect.Max().y});
            const glm::ivec2 foot = pixelOf(*label, {rect.x, rect.y});
            // A column counts as ground if each of its pixels, from the label's top to its foot,
            // is within kShade of the background in all three channels. One tinted pixel ends the
            // gap.
            const auto isGround = [&](int x) {
                for (int y = top.y; y <= foot.y; ++y) {
                    const std::uint8_t* pixel = picture.At(x, y);
                    for (int channel = 0; channel < 3; ++channel) {
                        if (std::abs(pixel[channel] - kGround[channel]) > kShade) return false;
                    }
                }
                return true;
            };
            // The width of the text before the space and the width including it are the space's
            // two edges; their mean is its centre. In "Our morale" these are the first 3 and the
            // first 4 characters.
            const float middle = rect.x + (block.WidthOfFirst(space) + block.WidthOfFirst(space + 1)) / 2;
            const int across = pixelOf(*label, {middle, 0}).x;
            int ground = 0;
            // Walks outwards from the centre until an outline is met on each side. The right-hand
            // walk starts one column further on, so the centre column is not counted twice.
            for (int x = across; isGround(x); --x) ++ground;
            for (int x = across + 1; isGround(x); ++x) ++ground;
            // The yardstick is a space without an outline, at the font size the label really got
            // after shrinking, turned into window pixels.
            const float plainSpace =
                engine::Font::GlyphOf(U' ', {.size = block.FontSize(), .bold = true}).advance * scale;
            EXPECT_GE(ground, plainSpace / 2) << name << " in a window of " << width << "x" << height;
        }
    }
}

// Where the outlines leave a space wide enough, as on a large title, outlined words are set as closely as
// plain ones: on a dark ground, where the outline does not show, they would otherwise stand far apart.
TEST_F(WidgetTest, OutlinedWordsWithSpaceToSpareAreSetAsCloselyAsPlainOnes) {
    Show(R"({"children": [
        {"name": "Plain", "Label": {"text": "Our morale holds", "fontSize": 60, "bold": true}},
        {"name": "Outlined", "Label": {"text": "Our morale holds", "fontSize": 60, "bold": true,
         "effect": "outline"}}]})");
    EXPECT_FLOAT_EQ(Get<Label>("Outlined")->PrintedSize().x, Get<Label>("Plain")->PrintedSize().x);
}

TEST_F(WidgetTest, ALabelWithAKeyFollowsTheLanguageUntilItsTextIsSet) {
    std::string language = "en";
    // The provider reads the variable by reference, so assigning a new language below is all it
    // takes for the next reading of the label to differ.
    Label::SetTextProvider([&](const std::string& key) { return language + ":" + key; });
    const auto label = Show(R"({"Label": {"key": "UI.ok"}})")->GetComponent<Label>();
    const int width = label->Width();
    language = "chinese";
    EXPECT_EQ(label->Text(), "chinese:UI.ok");
    // The size follows the new text too: "chinese:UI.ok" is longer than "en:UI.ok".
    EXPECT_GT(label->Width(), width);
    label->SetText("");
    EXPECT_EQ(label->Text(), "");
}

TEST_F(WidgetTest, ModelsDrawBetweenWidgetsAndFadeWithThem) {
    engine::SceneObject::Create("Camera")->AddComponent<engine::Camera>();
    Show(R"({"children": [
        {"Sprite": {"sprite": "lock", "depth": 1}},
        {"Sprite": {"sprite": "star"}, "children": [{"Sprite": {"sprite": "glow", "depth": -1}}]},
        {"name": "Stand", "Widget": {}, "children": [{"SpriteRenderer": {"sprite": "disc"}}]},
        {"Sprite": {"sprite": ""}}]})");
    const auto drawn = [] {
        // Collects what the cameras would draw and names the texture of each run, in drawing
        // order.
        engine::DrawList frame;
        engine::Camera::DrawAll(frame);
        std::vector<std::string> names;
        for (const auto& run : frame.runs) names.push_back(run.texture->Name());
        return names;
    };
    // Depth decides before nesting does: the glow at -1 is drawn before the star that is its
    // parent. The disc has no depth of its own and takes its place from the widget that holds it,
    // below the lock at 1.
    EXPECT_THAT(drawn(), ElementsAre("glow", "star", "disc", "lock"));
    Get<Widget>("Stand")->SetAlpha(0);
    EXPECT_THAT(drawn(), ElementsAre("glow", "star", "lock"));
}

TEST_F(WidgetTest, AGridPlacesActiveCellsOnlyWhenAsked) {
    const auto grid = Show(R"({"Grid": {"cellSize": [40, 30], "maxPerLine": 2, "pivot": "top"},
                               "children": [{"name": "C${index}", "repeat": 4}]})")
                          ->GetComponent<Grid>();
    // Two columns of 40 around the centre lie at -20 and 20, and the second row is 30 down. C3 is
    // the fourth cell, so it ends the second row.
    EXPECT_EQ(Vec2(Node("C3")->LocalPosition()), Vec2(20, -30));
    Node("C0")->SetActive(false);
    Step();
    // Hiding a cell leaves the others where they are, even after a frame. Reposition then closes
    // the gap: C3 becomes the third active cell and opens the second row at -20.
    EXPECT_EQ(Vec2(Node("C3")->LocalPosition()), Vec2(20, -30));
    grid->Reposition();
    EXPECT_EQ(Vec2(Node("C3")->LocalPosition()), Vec2(-20, -30));
}

TEST_F(WidgetTest, StacksAndAnchorsFollowChangesOfSize) {
    Show(R"({"children": [
        {"Stack": {"spacing": 10}, "children": [
            {"name": "A", "Widget": {"size": 20}},
            {"name": "B", "Widget": {"size": 70, "pivot": "left"}, "children": [
                {"name": "Fill", "Widget": {}, "Anchor": {"stretch": "both", "margin": 5}}]}]},
        {"position": [50, 50], "children": [{"name": "Corner", "Anchor": {"side": "topRight", "offset": -10}}]}]})");
    // The anchor holds to the corner of the root at (640, 360), less 10 each way, and not to its
    // parent at (50, 50).
    EXPECT_EQ(Vec2(Node("Corner")->Position()), Vec2(630, 350));
    Get<Widget>("B")->SetWidth(170);
    Step(2);
    // The stack is centred and now 20 + 10 + 170 = 200 wide. A spans -100 to -80, so its centre is
    // -90. B spans -70 to 100, and Fill, 5 inside it, starts at -65 and is 160 wide.
    EXPECT_EQ(CenterOf("A"), Vec2(-90, 0));
    EXPECT_EQ(Get<Widget>("Fill")->WorldRect(), (engine::Rect{-65, -30, 160, 60}));
}

TEST_F(WidgetTest, OneTabOfARowIsOn) {
    Show(R"({"children": [{"name": "A", "style": "tab", "with": {"value": true}},
                          {"name": "B", "style": "tab", "position": [200, 0]}]})");
    Click("B");
    // A second click on the tab that is on must not turn it off, as it would a lone toggle.
    Click("B");
    EXPECT_FALSE(Node("A/On")->ActiveSelf());
    EXPECT_TRUE(Get<Toggle>("B")->Value());
}

TEST_F(WidgetTest, ASliderSnapsAndABarClamps) {
    const auto slider = Show(R"({"style": "slider", "with": {"size": [408, 24]}, "Slider": {"steps": 4}})")
                            ->GetComponent<Slider>();
    // Ends well above the slider, which is 24 high: a drag once begun keeps its hold. At -90 on a
    // track from -200 to 200 the value is 0.275, which snaps to the nearest quarter.
    Drag({150, 0}, {-90, 60});
    EXPECT_EQ(slider->Value(), 0.25f);
    EXPECT_EQ(CenterOf("Thumb"), Vec2(-100, 0));
    slider->SetValue(5.f / 3);
    EXPECT_EQ(slider->Foreground()->FillAmount(), 1);
    // Not a number passes through plain comparisons, so it needs its own case; it becomes 0.
    slider->SetValue(std::nanf(""));
    EXPECT_EQ(slider->Value(), 0);
}

TEST_F(WidgetTest, ATextFieldEditsByCharactersWhileSelected) {
    const auto input =
        Show(R"({"style": "input", "TextInput": {"characterLimit": 4}})")->GetComponent<TextInput>();
    Send(engine::TextEvent{"unselected"});
    Click("Screen");
    // Six characters meet a limit of 4, and the first four stay. Left puts the caret before the
    // fourth, Backspace removes the third, and x takes its place. Each of these characters is
    // three bytes long, so counting bytes would fail here.
    Send(engine::TextEvent{"魏蜀吴晋群"});
    Send(engine::KeyEvent{engine::Key::Left});
    Send(engine::KeyEvent{engine::Key::Backspace});
    Send(engine::TextEvent{"x"});
    EXPECT_EQ(input->Value(), "魏蜀x晋");

    input->password = true;
    Click(Vec2(0, 200));
    EXPECT_FALSE(input->IsSelected());
    EXPECT_EQ(Get<Label>("Text")->Text(), "••••");
}

TEST_F(WidgetTest, ALongTextScrollsToTheCaret) {
    const auto input = Show(R"({"style": "input"})")->GetComponent<TextInput>();
    input->SetValue("[ff0000]" + std::string(60, 'm') + "end");
    // Unselected, the field shows the start of its text; once selected, it shows the end, where
    // the caret is.
    EXPECT_TRUE(Get<Label>("Text")->Text().starts_with("[ff0000]"));
    input->SetSelected(true);
    EXPECT_TRUE(Get<Label>("Text")->Text().ends_with("end"));
    EXPECT_LT(Node("Caret")->Position().x, 160);
}

TEST_F(FlipBookTest, RunsThroughItsFramesInOrderOfNameInRealTime) {
    // Written out of order, so the sorting has work to do. "flamer" lacks the underscore of the
    // prefix and must not be counted.
    for (const std::string_view frame : {"flame_2", "flame_1", "flame_3", "flamer"})
        WriteContent(fmt::format("art/{}.svg", frame), R"(<svg width="8" height="8"/>)");
    const auto node = Spawn(R"({"Sprite": {"sprite": "flamer"},
        "SpriteAnimation": {"namePrefix": "flame_", "framesPerSecond": 18, "loop": false}})");
    const auto frames = node->GetComponent<SpriteAnimation>();
    const auto sprite = node->GetComponent<Sprite>();
    EXPECT_EQ(frames->FrameCount(), 3);
    EXPECT_EQ(sprite->SpriteName(), "flame_1");

    engine::Time::SetScale(0);
    Step(3);  // A frame and a half.
    EXPECT_EQ(sprite->SpriteName(), "flame_2");
    // More than enough time to pass the last frame; without a loop the animation rests there.
    Step(8);
    EXPECT_EQ(sprite->SpriteName(), "flame_3");

    // Looping can be turned on after the end has been reached, and the run goes on from the first
    // frame.
    frames->loop = true;
    Step(2);
    EXPECT_EQ(sprite->SpriteName(), "flame_1");
    // An index wraps round: -1 of 3 frames is the last.
    frames->SetFrameIndex(-1);
    EXPECT_EQ(sprite->SpriteName(), "flame_3");

    frames->SetNamePrefix("flamer");
    EXPECT_EQ(frames->FrameCount(), 1);
    frames->SetNamePrefix("smoke_");
    // With no frames, time still passes without harm and the sprite keeps the picture it had.
    Step(4);
    EXPECT_EQ(frames->FrameCount(), 0);
    EXPECT_EQ(sprite->SpriteName(), "flamer");
}

// A picture found before the language is known gives way to that language's form.
TEST_F(SpriteArtTest, ASpriteTakesUpTheFormOfANewLanguage) {
    WriteContent("art/crest.svg", R"(<svg width="8" height="8"/>)");
    WriteContent("art/crest.jp.svg", R"(<svg width="16" height="8"/>)");
    const auto sprite = Spawn(R"({"Sprite": {"sprite": "crest"}})")->GetComponent<Sprite>();
    // The two files differ in width alone, so the width tells which one is in use.
    EXPECT_EQ(sprite->Picture()->Size().x, 8);
    engine::Art::SetLanguage("jp");
    EXPECT_EQ(sprite->Picture()->Size().x, 16);
}

}  // namespace
}  // namespace kit
