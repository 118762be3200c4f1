/*
 * Checks how pictures and characters become textures and bitmaps: lookup by name, alias and
 * language, the drawing of SVG files, the bounds of their shapes, glyph metrics and the packing of
 * a page. Lookup tests write small files with WriteContent and compare the texture pointers that
 * Art returns. Large pictures are drawn in horizontal bands that leave out shapes lying elsewhere,
 * so the band tests draw each picture a second time with Uncut, where nothing is left out, and
 * count the unequal pixels. The bounds test checks the boxes of single shapes, where having no box
 * is a valid answer.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <pugixml.hpp>

#include "base/Numbers.h"
#include "engine/ContentTest.h"
#include "engine/display/ShelfPacker.h"
#include "engine/render/Art.h"
#include "engine/render/Font.h"
#include "engine/render/SvgBounds.h"
#include "engine/render/SvgRaster.h"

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

    // The stem alone finds the file however deep it lies, while FindTexture below takes the path
    // under art. The viewBox gives the size, as the file has no width or height.
    const Texture* frame = Art::FindSprite("边框");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Size(), Vec2(40, 20));
    EXPECT_EQ(frame->SliceBorder().bottom, 4);
    EXPECT_EQ(frame->Rasterise(1.5f).width, 60);
    EXPECT_EQ(Art::FindSprite("old"), frame);
    EXPECT_EQ(Art::FindTexture("deep/er/边框"), frame);
    // An alias that leads back to itself ends as not found instead of going round forever.
    EXPECT_EQ(Art::FindSprite("loop"), nullptr);
}

// Forms by language: cht has a picture of its own, kr borrows it, and en has none. Each step of an alias
// chain looks for the form before it goes on.
TEST_F(ArtTest, ASpriteHasTheFormOfTheLanguageSetWhereItHasOne) {
    WriteContent("art/seal.svg", R"(<svg viewBox="0 0 10 10"/>)");
    WriteContent("art/seal.cht.svg", R"(<svg viewBox="0 0 20 10"/>)");
    WriteContent("art/sprites.json", R"({"seal.kr": {"alias": "seal.cht"}, "seal_old": {"alias": "seal"}})");
    const Texture* plain = Art::FindSprite("seal");
    const Texture* traditional = Art::FindTexture("seal.cht");
    ASSERT_NE(plain, traditional);

    // The counter runs on across tests, so only the difference from here is compared.
    const int changes = Art::LanguageChanges();
    for (const auto& [language, form] : {std::pair{"cht", traditional}, {"kr", traditional}, {"en", plain}}) {
        Art::SetLanguage(language);
        // For kr, seal_old leads to seal, whose form seal.kr is an alias of seal.cht, so both
        // names end at the traditional picture.
        EXPECT_EQ(Art::FindSprite("seal"), form) << language;
        EXPECT_EQ(Art::FindSprite("seal_old"), form) << language;
    }
    EXPECT_EQ(Art::LanguageChanges(), changes + 3);
    // Setting the language that is already set does not count as a change.
    Art::SetLanguage("en");
    EXPECT_EQ(Art::LanguageChanges(), changes + 3);
}

// The second file says the same in other units, which keeps it from being drawn in bands.
TEST_F(ArtTest, ABackdropDrawnInBandsHasNoSeams) {
    // The half-transparent circle spans nearly the whole height, so rows painted twice or missed
    // where two bands meet would change colour.
    const std::string shapes = R"svg(
        <defs><linearGradient id="sky" x1="0%" y1="0%" x2="0%" y2="100%">
          <stop offset="0" stop-color="#f00"/><stop offset="1" stop-color="#00f"/></linearGradient></defs>
        <path d="M0 0L640 0L640 360L0 360Z" fill="url(#sky)"/>
        <circle cx="300" cy="170" r="175" fill="#0f0" stroke="#fff" stroke-width="9" opacity="0.5"/></svg>)svg";
    WriteContent("art/banded.svg", R"(<svg width="640" height="360" viewBox="0 0 640 360">)" + shapes);
    WriteContent("art/whole.svg", R"(<svg width="1280" height="720" viewBox="0 0 640 360">)" + shapes);

    // Both come out 960 by 540: 640 * 1.5 and 1280 * 0.75 are the same width, so the bytes can be
    // compared one by one.
    const Bitmap banded = Art::FindSprite("banded")->Rasterise(1.5f);
    const Bitmap whole = Art::FindSprite("whole")->Rasterise(0.75f);
    ASSERT_EQ(banded.height, 540);
    ASSERT_EQ(banded.bytes.size(), whole.bytes.size());
    int worst = 0;
    for (size_t i = 0; i < whole.bytes.size(); ++i)
        worst = std::max(worst, std::abs(banded.bytes[i] - whole.bytes[i]));
    EXPECT_LE(worst, 32);
}

// The same picture cut as it was before bands left shapes out: a group that others may refer to keeps
// all it holds in every band.
std::string Uncut(std::string text) {
    text.insert(text.rfind("</svg>"), "</g>");
    // The search starts at the svg tag because an XML declaration before it has a closing bracket
    // of its own.
    text.insert(text.find('>', text.find("<svg")) + 1, R"(<g id="uncut">)");
    return text;
}

int DifferentPixels(const Bitmap& a, const Bitmap& b) {
    // Bitmaps of unequal size count every pixel of both, so 0 also means that the sizes agree.
    if (a.width != b.width || a.height != b.height) return a.width * a.height + b.width * b.height;
    int different = 0;
    for (size_t i = 0; i < a.bytes.size(); i += Bitmap::kChannels)
        different += !std::equal(&a.bytes[i], &a.bytes[i] + Bitmap::kChannels, &b.bytes[i]);
    return different;
}

TEST_F(ArtTest, EachBackdropDrawsAlikeWhetherOrNotItsBandsLeaveShapesOut) {
    // A picture of 500 by 400 has just this many pixels and is cut in two, as the next test shows.
    constexpr float kTwoBandsOfPixels = 200'000;
    int backdrops = 0;
    // This walks the game's own pictures, so a new backdrop is checked without being listed here.
    for (const auto& entry : std::filesystem::recursive_directory_iterator("content/art")) {
        if (entry.path().extension() != ".svg") continue;
        // A file that cannot be read gets size 0 and is passed over.
        const std::string text = base::ReadFile(entry.path().string()).value_or("");
        pugi::xml_document document;
        document.load_string(text.c_str());
        const pugi::xml_node root = document.child("svg");
        const Vec2 size(root.attribute("width").as_float(), root.attribute("height").as_float());
        if (size.x * size.y < kTwoBandsOfPixels) continue;
        ++backdrops;
        for (const float scale : {1.0f, 1.5f}) {
            const int width = base::RoundToInt(size.x * scale);
            EXPECT_EQ(
                DifferentPixels(RasteriseSvg(text, size, width), RasteriseSvg(Uncut(text), size, width)), 0)
                << entry.path() << " at " << scale;
        }
    }
    // Without this, the test would pass having compared nothing if no picture were large enough.
    EXPECT_GT(backdrops, 0);
}

// Two bands, which meet at row 200. The circle lies wholly in the upper; the square's stroke, the tip of
// the miter join, the bulge of the arc and the turned bar reach into the lower.
TEST_F(ArtTest, ABandKeepsEveryShapeThatReachesItsRows) {
    const std::string text = R"svg(<svg width="500" height="400" viewBox="0 0 500 400">
        <circle cx="80" cy="60" r="40" fill="#c00"/>
        <rect x="150" y="120" width="80" height="76" fill="#0c0" stroke="#00c" stroke-width="16"
              stroke-linejoin="round"/>
        <path d="M285 130L300 194L315 130" fill="none" stroke="#c80" stroke-width="6" stroke-miterlimit="10"/>
        <path d="M400 150A40 40 0 1 0 440 150Z" fill="#909"/>
        <g transform="rotate(90 250 250)"><rect x="200" y="120" width="100" height="10" fill="#088"/></g>
        </svg>)svg";
    const Bitmap banded = RasteriseSvg(text, {500, 400}, 500);
    // Equality alone is not enough, since both drawings could miss a shape; the points below check
    // that each one has ink.
    EXPECT_EQ(DifferentPixels(banded, RasteriseSvg(Uncut(text), {500, 400}, 500)), 0);
    // The square's stroke ends at 196 + 8 = 204 and the miter tip near 207. The arc starts and
    // ends at row 150, but its circle is centred near 184.6 and reaches 224.6. The turned bar
    // moves from rows 120 to 130 into rows 200 to 300, so its untransformed position would put it
    // in the wrong band.
    for (const auto [x, y] : {std::pair(80, 60), {190, 202}, {300, 203}, {420, 215}, {375, 250}})
        EXPECT_GT(banded.At(x, y)[3], 0) << x << "," << y;
}

TEST(SvgBoundsTest, AShapeIsBoundedThroughItsGroupsOrNotAtAll) {
    struct Case {
        std::string element;
        // No value means that the shape cannot be bounded: a filter may spread its ink, an id lets
        // other elements refer to it, and a style, unit, command or transform that is not
        // understood could change its extent.
        std::optional<Rect> box;
    };
    const auto corners = [](float x0, float y0, float x1, float y1) {
        return std::optional(Rect::FromCorners({x0, y0}, {x1, y1}));
    };
    // Boxes may be too large but not too small. A round join of width 4 adds 2 on each side, and a
    // square cap of width 2 adds 1.414, half the diagonal of its square. Curves are bounded by
    // their control points: mirroring (30, 50) at (40, 0) gives (50, -50), hence the top of -50.
    // The first arc takes in both circles through its ends, with centres at 32.68 and 67.32, hence
    // 12.68 to 87.32. Transforms apply from the innermost outwards.
    const Case cases[] = {
        // A miter join may reach four half widths from the line.
        {R"svg(<path d="M10 20 L30 40" stroke-width="4"/>)svg", corners(2, 12, 38, 48)},
        {R"svg(<g stroke-linejoin="round" stroke-width="4"><path d="m10 20 l20 20 h5 v-30 z"/></g>)svg",
         corners(8, 8, 37, 42)},
        {R"svg(<path d="M10 10 L20 10" stroke-width="2" stroke-linecap="square" stroke-linejoin="bevel"/>)svg",
         corners(8.586f, 8.586f, 21.414f, 11.414f)},
        // The second control points of S and T mirror the previous ones.
        {R"svg(<path d="M0 0 C10 -20 30 50 40 0 S60 30 70 0 Q80 20 90 0 T110 0" stroke-width="0"/>)svg",
         corners(0, -50, 110, 50)},
        {R"svg(<path d="M40 50 A20 20 0 1 0 60 50" stroke-width="0"/>)svg", corners(30, 12.68f, 70, 87.32f)},
        // Radii too small to join the ends grow until they do.
        {R"svg(<path d="M0 50 a1 1 0 0 1 40 0" stroke-width="0"/>)svg", corners(0, 30, 40, 70)},
        {R"svg(<g transform="translate(10 20) scale(2)"><g transform="rotate(90)">
            <rect width="10" height="5" stroke-width="0"/></g></g>)svg",
         corners(0, 20, 10, 40)},
        {R"svg(<g transform="matrix(1 0 0 1 5 5)"><circle cx="10" cy="10" r="5" stroke-width="0"/></g>)svg",
         corners(10, 10, 20, 20)},
        {R"svg(<g filter="url(#blur)"><path d="M0 0 L1 1"/></g>)svg", std::nullopt},
        {R"svg(<path id="shared" d="M0 0 L1 1"/>)svg", std::nullopt},
        {R"svg(<path d="M0 0 L1 1" style="stroke-width:40"/>)svg", std::nullopt},
        {R"svg(<defs><path d="M0 0 L1 1"/></defs>)svg", std::nullopt},
        {R"svg(<g transform="perspective(2)"><path d="M0 0 L1 1"/></g>)svg", std::nullopt},
        {R"svg(<path d="M0 0 X1 1"/>)svg", std::nullopt},
        {R"svg(<rect width="50%" height="10"/>)svg", std::nullopt},
        {R"svg(<use href="#shared"/>)svg", std::nullopt},
    };
    for (const Case& shape : cases) {
        pugi::xml_document document;
        document.load_string(("<svg width=\"100\" height=\"100\">" + shape.element + "</svg>").c_str());
        const pugi::xpath_node_set elements = document.select_nodes("//*");
        // The last element is the innermost shape, so its stroke and transform must be gathered
        // from the groups around it.
        const std::optional<Rect> box = SvgPaintBounds(elements[elements.size() - 1].node());
        // This must stop the test on a mismatch, as the lines below read both boxes.
        ASSERT_EQ(box.has_value(), shape.box.has_value()) << shape.element;
        if (!box) continue;
        for (const auto& [got, wanted] :
             {std::pair(box->Min(), shape.box->Min()), {box->Max(), shape.box->Max()}}) {
            // The expected corners are rounded to two or three decimals.
            EXPECT_NEAR(got.x, wanted.x, 0.01) << shape.element;
            EXPECT_NEAR(got.y, wanted.y, 0.01) << shape.element;
        }
    }
}

TEST_F(ArtTest, OnlyABackdropIsStretchedRatherThanDrawnFiner) {
    WriteContent("art/piece.svg", R"(<svg width="80" height="80"/>)");
    WriteContent("art/backdrop.svg", R"(<svg width="1280" height="720"/>)");
    // With a second argument of 1, the small piece goes down to 0.5 but stays at 1 for 0.55. The
    // backdrop stays at 1 even when 1.1 is asked for, so its existing pixels are stretched.
    EXPECT_EQ(Art::FindSprite("piece")->RasterScale(0.5f, 1), 0.5f);
    EXPECT_EQ(Art::FindSprite("piece")->RasterScale(0.55f, 1), 1);
    EXPECT_EQ(Art::FindSprite("backdrop")->RasterScale(1.1f, 1), 1);
}

TEST_F(ArtTest, AMalformedPictureGivesOneErrorWithItsPlace) {
    struct Case {
        std::string file, bytes, place;
    };
    // The place depends on how far the reading got: a line for broken XML, the tag for a missing
    // size, the header for a size that is too large, and a byte for a file that is no picture.
    const Case cases[] = {
        {"torn.svg", "<svg width=\"4\" height=\"4\">\n<g>\n</svg>", "torn.svg: line 3"},
        {"sizeless.svg", "<svg/>", "sizeless.svg: <svg>"},
        {"vast.svg", R"(<svg width="1e9" height="4"/>)", "vast.svg: header"},
        {"text.png", "not a picture", "text.png: byte 0"},
    };
    for (const Case& bad : cases) WriteContent("art/" + bad.file, bad.bytes);
    for (const Case& bad : cases) {
        EXPECT_EQ(Art::FindTexture(bad.file), nullptr);
        // The failure is remembered: the second lookup also gives nothing, but adds no second
        // error.
        EXPECT_EQ(Art::FindTexture(bad.file), nullptr);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(bad.place)));
    }
}

TEST_F(ArtTest, TypeIsMeasuredWithNoWindow) {
    const FontStyle style{.size = 40};
    // A Chinese character is as wide as the font size.
    EXPECT_NEAR(Font::GlyphOf(U'蜀', style).advance, 40, 0.5);
    EXPECT_GT(Font::GlyphOf(U'W', style).advance, Font::GlyphOf(U'i', style).advance);
    // Heights are measured upwards from the baseline, so the tail of g lies below 0.
    EXPECT_LT(Font::GlyphOf(U'g', style).min.y, -5);
    // Digits share one width, so a number keeps its length while its digits change.
    EXPECT_EQ(Font::GlyphOf(U'1', style).advance, Font::GlyphOf(U'0', style).advance);
    EXPECT_NEAR(Font::GlyphOf(U'1', style).max.y, Font::GlyphOf(U'H', style).max.y, 2);
    EXPECT_LT(Font::Kerning(U'A', U'V', style), -1);
    // A space moves the pen but has nothing to draw, so callers must expect a glyph without a
    // texture.
    EXPECT_EQ(Font::GlyphOf(U' ', style).texture, nullptr);
}

// The brush face has some Hangul but not all of it; a syllable that it lacks must not come out as a box.
TEST_F(ArtTest, EveryLanguagesCharactersHaveAFace) {
    for (const char32_t character : std::u32string_view(U"Añ¿蜀關あア・가힣」")) {
        EXPECT_TRUE(Font::CanDraw(character)) << static_cast<uint32_t>(character);
        EXPECT_NE(Font::GlyphOf(character, {}).texture, nullptr) << static_cast<uint32_t>(character);
    }
    // This code point is in a private use plane, and shows that CanDraw can also say no.
    EXPECT_FALSE(Font::CanDraw(U'\U000F0000'));
}

TEST_F(ArtTest, AGlyphsInkSitsInsideItsBox) {
    // The outline widens the ink, so the box has to grow with it.
    for (const int outline : {0, 3}) {
        for (const char32_t character : std::u32string(U"jÅf蜀")) {
            const Bitmap bitmap =
                Font::GlyphOf(character, {.size = 30, .outline = outline}).texture->Rasterise(2);
            Rect ink;
            for (int y = 0; y < bitmap.height; ++y) {
                for (int x = 0; x < bitmap.width; ++x) {
                    const Rect pixel = Rect::FromCorners(Vec2(x, y), Vec2(x + 1, y + 1));
                    // Faint edge pixels, up to 64 of 255, are not counted as ink. The first pixel
                    // replaces the empty rectangle, which would otherwise draw the origin into the
                    // union.
                    if (bitmap.At(x, y)[3] > 64) ink = ink.Empty() ? pixel : ink.Union(pixel);
                }
            }
            // The margins are left, top, right and bottom, in pixels at double scale. At least 1
            // shows that nothing is cut off, and at most 5 that the box is not needlessly large.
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
        // Sizes vary from 5 to 44 by 5 to 34 in a fixed pattern: for i = 10 the width is 5 + 70 %
        // 40 = 35 and the height 5 + 110 % 30 = 25. The loop ends only when the packer finds no
        // more room.
        const int width = 5 + i * 7 % 40, height = 5 + i * 11 % 30;
        const std::optional<ShelfPacker::Place> place = packer.Add(width, height);
        if (!place) break;
        const Rect rect =
            Rect::FromCorners(Vec2(place->x, place->y), Vec2(place->x + width, place->y + height));
        // A place that left the page would be trimmed by the intersection and no longer be equal.
        EXPECT_EQ(rect.Intersection({0, 0, 256, 256}), rect);
        for (const Rect& other : placed) EXPECT_TRUE(rect.Intersection(other).Empty());
        placed.push_back(rect);
    }
    // At an average of about 24 by 19 pixels, 70 places cover roughly half the page, so a packer
    // that wastes more than that fails.
    EXPECT_GT(placed.size(), 70u);
}

}  // namespace
}  // namespace engine
