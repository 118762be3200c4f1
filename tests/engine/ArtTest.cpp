#include <gmock/gmock.h>

#include "engine/ContentTest.h"
#include "engine/display/ShelfPacker.h"
#include "engine/render/Art.h"
#include "engine/render/Font.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using ArtTest = ContentTest;

TEST_F(ArtTest, SpritesAreFoundByStemOrAliasWithSizeAndBorder) {
    WriteContent("art/deep/er/边框.svg", R"(<svg viewBox="0 0 40 20"/>)");
    WriteContent(
        "art/sprites.json",
        R"({"边框": {"border": [1, 2, 3, 4]}, "old": {"alias": "边框"}, "loop": {"alias": "loop"}})");

    const Texture* frame = Art::FindSprite("边框");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Size(), Vec2(40, 20));
    EXPECT_EQ(frame->SliceBorder().bottom, 4);
    EXPECT_EQ(frame->Rasterise(1.5f).width, 60);
    EXPECT_EQ(Art::FindSprite("old"), frame);
    EXPECT_EQ(Art::FindTexture("deep/er/边框"), frame);
    EXPECT_EQ(Art::FindSprite("loop"), nullptr);
}

// The second file says the same in other units, which keeps it from being drawn in bands.
TEST_F(ArtTest, ABackdropDrawnInBandsHasNoSeams) {
    const std::string shapes = R"svg(
        <defs><linearGradient id="sky" x1="0%" y1="0%" x2="0%" y2="100%">
          <stop offset="0" stop-color="#f00"/><stop offset="1" stop-color="#00f"/></linearGradient></defs>
        <path d="M0 0L640 0L640 360L0 360Z" fill="url(#sky)"/>
        <circle cx="300" cy="170" r="175" fill="#0f0" stroke="#fff" stroke-width="9" opacity="0.5"/></svg>)svg";
    WriteContent("art/banded.svg", R"(<svg width="640" height="360" viewBox="0 0 640 360">)" + shapes);
    WriteContent("art/whole.svg", R"(<svg width="1280" height="720" viewBox="0 0 640 360">)" + shapes);

    const Bitmap banded = Art::FindSprite("banded")->Rasterise(1.5f);
    const Bitmap whole = Art::FindSprite("whole")->Rasterise(0.75f);
    ASSERT_EQ(banded.height, 540);
    ASSERT_EQ(banded.bytes.size(), whole.bytes.size());
    int worst = 0;
    for (size_t i = 0; i < whole.bytes.size(); ++i)
        worst = std::max(worst, std::abs(banded.bytes[i] - whole.bytes[i]));
    EXPECT_LE(worst, 32);
}

TEST_F(ArtTest, OnlyABackdropIsStretchedRatherThanDrawnFiner) {
    WriteContent("art/piece.svg", R"(<svg width="80" height="80"/>)");
    WriteContent("art/backdrop.svg", R"(<svg width="1280" height="720"/>)");
    EXPECT_EQ(Art::FindSprite("piece")->RasterScale(0.5f, 1), 0.5f);
    EXPECT_EQ(Art::FindSprite("piece")->RasterScale(0.55f, 1), 1);
    EXPECT_EQ(Art::FindSprite("backdrop")->RasterScale(1.1f, 1), 1);
}

TEST_F(ArtTest, AMalformedPictureGivesOneErrorWithItsPlace) {
    struct Case {
        std::string file, bytes, place;
    };
    const Case cases[] = {
        {"torn.svg", "<svg width=\"4\" height=\"4\">\n<g>\n</svg>", "torn.svg: line 3"},
        {"sizeless.svg", "<svg/>", "sizeless.svg: <svg>"},
        {"vast.svg", R"(<svg width="1e9" height="4"/>)", "vast.svg: header"},
        {"text.png", "not a picture", "text.png: byte 0"},
    };
    for (const Case& bad : cases) WriteContent("art/" + bad.file, bad.bytes);
    for (const Case& bad : cases) {
        EXPECT_EQ(Art::FindTexture(bad.file), nullptr);
        EXPECT_EQ(Art::FindTexture(bad.file), nullptr);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(bad.place)));
    }
}

TEST_F(ArtTest, TypeIsMeasuredWithNoWindow) {
    const FontStyle style{.size = 40};
    EXPECT_NEAR(Font::GlyphOf(U'蜀', style).advance, 40, 0.5);
    EXPECT_GT(Font::GlyphOf(U'W', style).advance, Font::GlyphOf(U'i', style).advance);
    EXPECT_LT(Font::GlyphOf(U'g', style).min.y, -5);
    EXPECT_EQ(Font::GlyphOf(U'1', style).advance, Font::GlyphOf(U'0', style).advance);
    EXPECT_NEAR(Font::GlyphOf(U'1', style).max.y, Font::GlyphOf(U'H', style).max.y, 2);
    EXPECT_LT(Font::Kerning(U'A', U'V', style), -1);
    EXPECT_EQ(Font::GlyphOf(U' ', style).texture, nullptr);
}

TEST_F(ArtTest, AGlyphsInkSitsInsideItsBox) {
    for (const int outline : {0, 3}) {
        for (const char32_t character : std::u32string(U"jÅf蜀")) {
            const Bitmap bitmap =
                Font::GlyphOf(character, {.size = 30, .outline = outline}).texture->Rasterise(2);
            Rect ink;
            for (int y = 0; y < bitmap.height; ++y) {
                for (int x = 0; x < bitmap.width; ++x) {
                    const Rect pixel = Rect::FromCorners(Vec2(x, y), Vec2(x + 1, y + 1));
                    if (bitmap.At(x, y)[3] > 64) ink = ink.Empty() ? pixel : ink.Union(pixel);
                }
            }
            for (const float margin :
                 {ink.x, ink.y, bitmap.width - ink.Max().x, bitmap.height - ink.Max().y}) {
                EXPECT_THAT(margin, testing::AllOf(testing::Ge(1), testing::Le(5)))
                    << int(character) << " " << outline;
            }
        }
    }
}

TEST(ShelfPackerTest, PlacesNeverOverlapOrLeaveThePage) {
    ShelfPacker packer(256);
    std::vector<Rect> placed;
    for (int i = 0;; ++i) {
        const int width = 5 + i * 7 % 40, height = 5 + i * 11 % 30;
        const std::optional<ShelfPacker::Place> place = packer.Add(width, height);
        if (!place) break;
        const Rect rect =
            Rect::FromCorners(Vec2(place->x, place->y), Vec2(place->x + width, place->y + height));
        EXPECT_EQ(rect.Intersection({0, 0, 256, 256}), rect);
        for (const Rect& other : placed) EXPECT_TRUE(rect.Intersection(other).Empty());
        placed.push_back(rect);
    }
    EXPECT_GT(placed.size(), 70u);
}

}  // namespace
}  // namespace engine
