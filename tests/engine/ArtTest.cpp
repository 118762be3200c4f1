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
