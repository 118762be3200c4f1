/*
 * Draws small scenes into an offscreen window and reads single pixels back to check colours,
 * order, clipping, cameras and textures. The fixture's camera makes positions in the JSON and in
 * the picture the same numbers. A test spawns squares, calls Draw, which also captures the
 * picture, and then asks At; until the next Draw, At goes on reading the old picture. Some tests
 * also follow textures that are rasterised ahead on other threads, and the requests for them that
 * no window takes.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "base/FirstUse.h"
#include "engine/ContentTest.h"
#include "engine/display/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Font.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

using Rgb = std::array<int, 3>;

// Two steps of slack for each channel cover the rounding in blending.
MATCHER_P3(IsColor, red, green, blue, "") {
    return std::abs(arg[0] - red) <= 2 && std::abs(arg[1] - green) <= 2 && std::abs(arg[2] - blue) <= 2;
}

// One world unit is one logical pixel, with the origin at the bottom left, over a dark blue background.
class RenderTest : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        WriteContent("art/brown.svg",
                     R"(<svg width="8" height="8"><rect width="8" height="8" fill="#643200"/></svg>)");
        // SVG counts from the top, so the red quarter is the upper left one: in a Square, x from
        // 50 to 100 and y from 100 to 150.
        WriteContent("art/flag.svg",
                     R"(<svg width="100" height="100"><rect width="100" height="100" fill="#0f0"/>
                                        <rect width="50" height="50" fill="#f00"/></svg>)");
        camera_ = Spawn(R"({"position": [640, 360],
            "Camera": {"orthographicSize": 360, "clears": true, "backgroundColor": "#000040"}})")
                      ->GetComponent<Camera>();
    }

    void TearDown() override {
        // The window goes first, so that it is not alive while the base class resets the engine.
        window_.reset();
        ContentTest::TearDown();
    }

    // Covers 50 to 150 on both axes.
    static Ref<MeshRenderer> Square(std::string_view material) {
        return Spawn(
                   fmt::format(
                       R"({{"position": [100, 100], "MeshRenderer": {{"quad": [100, 100], "material": {}}}}})",
                       material))
            ->GetComponent<MeshRenderer>();
    }

    int Draw() {
        // A window that a test made beforehand is kept, so a test that wants another size sets it
        // up before its first Draw.
        if (!window_) window_.emplace(Window::Offscreen(1280, 720));
        const int drawCalls = window_->DrawScene();
        picture_ = window_->Capture();
        return drawCalls;
    }

    // From the bottom left of the window.
    Rgb At(int x, int y) const {
        // Rows are stored from the top, so y is turned round: y = 0 reads row 719 of 720.
        const std::uint8_t* pixel = picture_.At(x, picture_.height - 1 - y);
        return {pixel[0], pixel[1], pixel[2]};
    }

    Rgb DrawnAt(int x, int y) {
        Draw();
        return At(x, y);
    }

    Ref<Camera> camera_;
    std::optional<Window> window_;
    Bitmap picture_;
};

TEST_F(RenderTest, MaterialsChangeTheColour) {
    // Brown is (100, 50, 0) over (0, 0, 64). Alpha is held between 0 and 1; at 0.5 the mix is (50,
    // 25, 32). Gray weighs the channels: 0.299 * 100 + 0.587 * 50 = 59. Additive sums picture and
    // background to (100, 50, 64).
    const std::pair<const char*, Rgb> cases[] = {
        {R"("_alpha": 1.5)", {100, 50, 0}},
        {R"("_alpha": 0.5)", {50, 25, 32}},
        {R"("_alpha": -0.1)", {0, 0, 64}},
        {R"("_PartColor": "#ff0000")", {100, 0, 0}},
        {R"("_zifaguang": 2)", {200, 100, 0}},
        {R"("shader": "Unlit/Transparent Gray")", {59, 59, 59}},
        {R"("shader": "Unlit/Additive")", {100, 50, 64}},
    };
    for (const auto& [look, color] : cases) {
        const Ref<MeshRenderer> square = Square(fmt::format(R"({{"sprite": "brown", {}}})", look));
        EXPECT_THAT(DrawnAt(100, 100), IsColor(color[0], color[1], color[2])) << look;
        // Each square lies in the same place, so one left over would show through the next.
        DestroyImmediate(&square->Node());
    }
}

TEST_F(RenderTest, ATrailRunsBackFromItsObjectAndItsPointsExpire) {
    const Ref<SceneObject> mover = Spawn(R"({"position": [200, 360], "TrailRenderer": {"time": 0.25,
        "startWidth": 60, "endWidth": 60, "startColor": "#ff0000", "endColor": "#00ff00"}})");
    // A step is 1/36 of a second, so the points of the last 0.25 seconds reach 9 steps of 40 back,
    // from x = 1000 to about 640. That is why 760 is greener than 980 and 400 is already empty.
    for (int x = 200; x <= 1000; x += 40) {
        mover->SetPosition({static_cast<float>(x), 360, 0});
        Step();
    }
    Draw();
    const Rgb newest = At(980, 360);
    const Rgb older = At(760, 360);
    EXPECT_GT(newest[0], newest[1]);
    EXPECT_GT(older[1], newest[1]);
    EXPECT_LT(older[0], newest[0]);
    EXPECT_THAT(At(400, 360), IsColor(0, 0, 64));

    Pass(0.5f);
    EXPECT_THAT(DrawnAt(980, 360), IsColor(0, 0, 64));
}

TEST_F(RenderTest, OrderIsSortingOrderThenQueueThenDistanceThenTree) {
    const Ref<MeshRenderer> red = Square(R"({"_Color": "#ff0000"})");
    const Ref<MeshRenderer> green = Square(R"({"_Color": "#00ff00"})");
    // Each change puts the other square on top by a stronger rule: later in the tree, nearer the
    // camera, higher queue, higher sorting order. The last step hides red by its layer, so green
    // shows although it ranks lower.
    EXPECT_THAT(DrawnAt(100, 100), IsColor(0, 255, 0));
    red->Node().SetPosition({100, 100, -1});
    EXPECT_THAT(DrawnAt(100, 100), IsColor(255, 0, 0));
    green->OwnMaterial().renderQueue += 1;
    EXPECT_THAT(DrawnAt(100, 100), IsColor(0, 255, 0));
    red->sortingOrder = 1;
    EXPECT_THAT(DrawnAt(100, 100), IsColor(255, 0, 0));
    red->Node().SetLayer(Layers::Index("Hidden"));
    camera_->cullingMask &= ~Layers::Mask("Hidden");
    EXPECT_THAT(DrawnAt(100, 100), IsColor(0, 255, 0));
}

TEST_F(RenderTest, AClipRangeCutsWithoutMovingThePicture) {
    // The range reads left, top, right, bottom. The right and top edges are already outside: x =
    // 120 and y = 140 show the background. The red still ends at x = 100, so the picture is cut
    // and not squeezed.
    Square(R"({"sprite": "flag"})")->properties.SetVector(property::kClipRange, {90, 140, 120, 60});
    Draw();
    EXPECT_THAT(At(95, 110), IsColor(255, 0, 0));
    EXPECT_THAT(At(105, 110), IsColor(0, 255, 0));
    EXPECT_THAT(At(95, 90), IsColor(0, 255, 0));
    for (const Rgb outside : {At(89, 110), At(120, 110), At(95, 140), At(95, 59)})
        EXPECT_THAT(outside, IsColor(0, 0, 64));
}

TEST_F(RenderTest, AnOffsetTextureRepeatsThoughItIsInAnAtlas) {
    // Only the fraction of 2.25 shows. At x = 60 the texture is read at 0.1 + 0.25 = 0.35, red; at
    // 100 it is 0.75, green; at 140 it is 1.15, which wraps to 0.15, red again.
    Square(R"({"sprite": "flag", "textureOffset": [2.25, 0]})");
    Draw();
    EXPECT_THAT(At(60, 130), IsColor(255, 0, 0));
    EXPECT_THAT(At(100, 130), IsColor(0, 255, 0));
    EXPECT_THAT(At(140, 130), IsColor(255, 0, 0));
}

TEST_F(RenderTest, ATintStaysWithItsRendererUnlessTheMaterialIsShared) {
    const Ref<MeshRenderer> first = Square("{}");
    const Ref<MeshRenderer> copy = Instantiate(&first->Node())->GetComponent<MeshRenderer>();
    first->SharedMaterial()->SetFloat("mark", 1);
    EXPECT_FALSE(copy->SharedMaterial()->Has("mark"));

    copy->SetSharedMaterial(first->SharedMaterial());
    // Asking for the own material splits the copy off with the values it had. From then on its
    // SharedMaterial is the split one, so setting 2 there leaves the first at 1.
    EXPECT_EQ(copy->OwnMaterial().GetFloat("mark"), 1);
    copy->SharedMaterial()->SetFloat("mark", 2);
    EXPECT_EQ(copy->OwnMaterial().GetFloat("mark"), 2);
    EXPECT_EQ(first->OwnMaterial().GetFloat("mark"), 1);
}

TEST_F(RenderTest, SpritesGlyphsAndEveryLookShareOneDrawCall) {
    for (const char* look : {R"("_zifaguang": 2)", R"("shader": "Gray")", R"("shader": "Additive")",
                             R"("_ClipRange": [0, 99, 99, 0])"}) {
        Square(fmt::format(R"({{"sprite": "brown", {}}})", look));
        Square(R"({"sprite": "flag"})");
        // Each look comes with a sprite, another sprite and a glyph, twelve squares in all. A look
        // or texture that needed a state of its own would break the run and raise the count.
        Square("{}")->OwnMaterial().texture = Font::GlyphOf(U'蜀', {}).texture;
    }
    EXPECT_EQ(Draw(), 1);
}

// The mainland and the Japanese forms of 角 differ in the stroke down its middle.
TEST(Font, JapaneseTextDrawsHanCharactersInTheirJapaneseForms) {
    // The language stays set after the call, so each side of a comparison names its own.
    const auto drawn = [](std::string_view language, char32_t character) {
        Font::SetLanguage(language);
        return Font::GlyphOf(character, {.size = 40}).texture->Rasterise(1).bytes;
    };
    EXPECT_NE(drawn("ja", U'角'), drawn("zh-Hans", U'角'));
    EXPECT_EQ(drawn("zh-Hant", U'角'), drawn("zh-Hans", U'角'));
    EXPECT_EQ(drawn("ja", U'A'), drawn("en", U'A'));
    Font::SetLanguage("");
}

// A screen's new pictures are drawn side by side on several threads; each must still land in its own place.
TEST_F(RenderTest, ManyNewPicturesAtOnceEachShowTheirOwnColour) {
    constexpr int kPictures = 24;
    // No two of the 24 share a colour, and the squares, 40 wide and 50 apart, leave gaps, so a
    // picture in the wrong place is noticed. Number 13 is (130, 120, 225) at (100, 100).
    const auto colourOf = [](int i) { return Rgb{10 * i, 250 - 10 * i, (37 * i) % 256}; };
    const auto centreOf = [](int i) { return glm::ivec2(50 + 50 * (i % 12), 50 + 50 * (i / 12)); };
    for (int i = 0; i < kPictures; ++i) {
        const auto [red, green, blue] = colourOf(i);
        WriteContent(
            fmt::format("art/patch{}.svg", i),
            fmt::format(
                R"svg(<svg width="40" height="40"><rect width="40" height="40" fill="rgb({},{},{})"/></svg>)svg",
                red, green, blue));
    }
    for (int i = 0; i < kPictures; ++i) {
        Spawn(fmt::format(
            R"({{"position": [{}, {}], "MeshRenderer": {{"quad": [40, 40], "material": {{"sprite": "patch{}"}}}}}})",
            centreOf(i).x, centreOf(i).y, i));
    }
    Draw();
    for (int i = 0; i < kPictures; ++i) {
        const auto [red, green, blue] = colourOf(i);
        EXPECT_THAT(At(centreOf(i).x, centreOf(i).y), IsColor(red, green, blue)) << i;
    }
}

// A square of one colour that notes the threads it is rasterised on.
class WatchedTexture final : public Texture {
public:
    WatchedTexture() : Texture("watched", {100, 100}) {}

    Bitmap Rasterise(float scale) const override {
        // The list is written on the rasterising thread and read on the test's, hence the lock.
        const std::scoped_lock lock(mutex_);
        threads_.push_back(std::this_thread::get_id());
        const int side = static_cast<int>(100 * scale);
        Bitmap bitmap(side, side);
        for (size_t i = 0; i < bitmap.bytes.size(); i += Bitmap::kChannels) {
            bitmap.bytes[i] = 200;
            bitmap.bytes[i + 1] = 100;
            bitmap.bytes[i + 2] = 30;
            bitmap.bytes[i + 3] = 255;
        }
        return bitmap;
    }
    bool RasterisesAnywhere() const override { return true; }

    std::vector<std::thread::id> Threads() const {
        const std::scoped_lock lock(mutex_);
        return threads_;
    }

private:
    mutable std::mutex mutex_;
    mutable std::vector<std::thread::id> threads_;
};

// A picture that a screen about to open will show is rasterised ahead, off the main thread, and only once.
TEST_F(RenderTest, AForeseenPictureIsRasterisedOnceOffTheMainThread) {
    const WatchedTexture picture;
    picture.Foresee();
    // Nothing shows the picture yet; this Draw only takes up the request. The two after the square
    // is there must reuse the result, or the list would hold more than one entry.
    Draw();
    Square("{}")->OwnMaterial().texture = &picture;
    Draw();
    Draw();
    EXPECT_THAT(At(100, 100), IsColor(200, 100, 30));
    const std::vector<std::thread::id> threads = picture.Threads();
    ASSERT_EQ(threads.size(), 1u);
    EXPECT_NE(threads.front(), std::this_thread::get_id());
}

// With no window to take them up, requests lapse instead of piling up.
TEST_F(RenderTest, ForeseenPicturesAreTakenOnceAndOnlyTheLatestAreKept) {
    std::vector<std::unique_ptr<WatchedTexture>> pictures;
    for (int i = 0; i < 20; ++i) pictures.push_back(std::make_unique<WatchedTexture>());
    for (const auto& picture : pictures) {
        picture->Foresee();
        picture->Foresee();
    }
    const std::vector<const Texture*> taken = Texture::TakeForeseen();
    // Of 20 pictures 8 remain, the last of them the 20th, and taking them empties the list.
    ASSERT_EQ(taken.size(), 8u);
    EXPECT_EQ(taken.back(), pictures.back().get());
    EXPECT_TRUE(Texture::TakeForeseen().empty());
}

// A reset frees the textures, so the requests that no window took go with them.
TEST_F(RenderTest, AResetDropsForeseenRequests) {
    const WatchedTexture picture;
    picture.Foresee();
    base::ResetAllInstances();
    EXPECT_TRUE(Texture::TakeForeseen().empty());
}

TEST_F(RenderTest, ALargerWindowOfAnotherShapeIsLetterboxedAndSharp) {
    window_.emplace(Window::Offscreen(2560, 1640));
    Square(R"({"sprite": "flag"})");
    Draw();
    // The scale is 2, so the scene fills 2560 by 1440 and leaves bars of (1640 - 1440) / 2 = 100
    // below and above. The flag's colours change at 100 logical or 200 real pixels, with no
    // blurred pixel between.
    EXPECT_THAT(At(10, 99), IsColor(0, 0, 0));
    EXPECT_THAT(At(10, 100), IsColor(0, 0, 64));
    EXPECT_THAT(At(199, 350), IsColor(255, 0, 0));
    EXPECT_THAT(At(200, 350), IsColor(0, 255, 0));
}

TEST_F(RenderTest, AFrozenCameraKeepsItsPicture) {
    const Ref<MeshRenderer> square = Square("{}");
    camera_->SetFrozen(true);
    // The first Draw of a frozen camera still makes a picture, which is then kept: the white
    // square shows even after it is disabled.
    Draw();
    square->SetEnabled(false);
    EXPECT_THAT(DrawnAt(100, 100), IsColor(255, 255, 255));
    camera_->SetFrozen(false);
    EXPECT_THAT(DrawnAt(100, 100), IsColor(0, 0, 64));
}

// Each camera's part of the frame is sent as soon as it is drawn. A run of one texture that goes on into the
// next camera's part must be sent once, all of it, and a camera that clears must leave nothing of those below
// it.
TEST_F(RenderTest, CamerasAboveAddToThePictureUnlessTheyClearIt) {
    constexpr const char* kTranslucent = R"({"_alpha": 0.5})";
    // Without this the lower camera would draw the UI square too, and it would be blended twice.
    camera_->cullingMask &= ~Layers::Mask("UI");
    const Ref<Camera> upper = Spawn(R"({"position": [640, 360], "Camera": {
        "orthographicSize": 360, "depth": 10, "layers": ["UI"], "backgroundColor": "#400000"}})")
                                  ->GetComponent<Camera>();
    Square(kTranslucent);
    const Ref<MeshRenderer> onTop = Square(kTranslucent);
    onTop->Node().SetPosition({300, 100, 0});
    onTop->Node().SetLayer(Layers::Index("UI"));

    Draw();
    // Half white over (0, 0, 64) gives (128, 128, 160). Once the upper camera clears to (64, 0,
    // 0), its own square gives (160, 128, 128) and the lower one is gone.
    EXPECT_THAT(At(100, 100), IsColor(128, 128, 160));
    EXPECT_THAT(At(300, 100), IsColor(128, 128, 160));

    upper->clears = true;
    Draw();
    EXPECT_THAT(At(100, 100), IsColor(64, 0, 0));
    EXPECT_THAT(At(300, 100), IsColor(160, 128, 128));
}

TEST_F(RenderTest, ScreenAndWorldPointsAgreeWithWhatIsDrawn) {
    camera_->orthographicSize = 5;
    camera_->Node().SetEulerAngles({0, 0, 90});
    const Vec3 world(640, 361, 3);
    const Vec3 screen = camera_->WorldToScreenPoint(world);
    // At size 5 the 720 pixels of height show 10 units, 72 pixels each. The camera is turned by 90
    // degrees, so a point one unit above its middle lies to the right of it: 640 + 72 = 712.
    EXPECT_LT(Distance(screen, {712, 360, 3}), 0.01f);
    EXPECT_LT(Distance(camera_->ScreenToWorldPoint(screen), world), 0.01f);
    EXPECT_LT(Distance(TransformPoint(camera_->WorldToScreenMatrix(), world), screen), 0.05f);
}

TEST_F(RenderTest, ABrokenMeshIsReportedAndTheRestIsDrawn) {
    // Index 9 points past the quad's corners. That costs only this mesh and is logged once; taking
    // the error below keeps TearDown from failing the test.
    Square("{}")->mesh.triangles = {0, 1, 9};
    Square(R"({"_Color": "#00ff00"})");
    EXPECT_THAT(DrawnAt(100, 100), IsColor(0, 255, 0));
    EXPECT_EQ(TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace engine
