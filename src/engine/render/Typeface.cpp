/*
 * Picks and measures glyphs with HarfBuzz and draws them with FreeType. Both open the same font
 * file, so a glyph index that the Shaper chooses means the same glyph to the Rasteriser. Measures
 * come out in ems and do not depend on the size of drawing, while Render takes its size in pixels.
 * The two libraries share no state beyond that index.
 */
#include "engine/render/Typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

#include "engine/Log.h"
#include "engine/Owned.h"

namespace engine {
namespace {

// The range from global start to global end makes a feature hold for the whole buffer.
constexpr hb_feature_t Feature(hb_tag_t tag, bool on) {
    return {tag, on, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

// Text is laid out a character at a time, so nothing may join two of them into one glyph.
constexpr std::array kFeatures = {
    Feature(HB_TAG('l', 'n', 'u', 'm'), true),
    Feature(HB_TAG('t', 'n', 'u', 'm'), true),
    Feature(HB_TAG('l', 'i', 'g', 'a'), false),
    Feature(HB_TAG('c', 'a', 'l', 't'), false),
};

// FreeType counts in 64ths of a pixel.
long ToSixtyFourths(float pixels) {
    // Rounds to the nearest 64th: 12.3 pixels are 787.2 of them, and become 787.
    return std::lround(pixels * 64);
}

// Reads one byte of coverage per pixel, as FT_RENDER_MODE_NORMAL produces, into alpha alone.
// Colour stays white even where alpha is 0, so filtering at the edges brings in no dark fringe.
Bitmap WhiteWithCoverage(const FT_Bitmap& coverage) {
    Bitmap bitmap(static_cast<int>(coverage.width), static_cast<int>(coverage.rows));
    std::ranges::fill(bitmap.bytes, 255);
    for (int y = 0; y < bitmap.height; ++y) {
        // Source rows are pitch bytes apart, which need not equal the width.
        for (int x = 0; x < bitmap.width; ++x) bitmap.At(x, y)[3] = coverage.buffer[y * coverage.pitch + x];
    }
    return bitmap;
}

}  // namespace

// Chooses and measures glyphs, through HarfBuzz.
class Typeface::Shaper {
public:
    struct Shaped {
        unsigned firstGlyph = 0;
        float advance = 0;
    };

    // HarfBuzz counts references: the font keeps the face and the face keeps the blob, so the
    // local holders may let go here. An unreadable file yields an empty face without glyphs, not a
    // null one.
    explicit Shaper(const std::string& path) {
        const Owned<hb_blob_t, hb_blob_destroy> file(hb_blob_create_from_file(path.c_str()));
        const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(file.get(), 0));
        font_.reset(hb_font_create(face.get()));
        // A new font's scale equals its units per em, so dividing positions and extents by this
        // gives ems.
        unitsPerEm_ = static_cast<float>(hb_face_get_upem(face.get()));
    }

    bool Has(char32_t character) const {
        hb_codepoint_t glyph = 0;
        return hb_font_get_nominal_glyph(font_.get(), character, &glyph);
    }

    // Returns the first glyph and the summed advance of all of them, so for a pair the sum
    // includes its kerning. Direction and script are fixed because HarfBuzz needs both and does
    // not guess them by itself.
    Shaped Shape(std::initializer_list<std::uint32_t> text) const {
        const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
        hb_buffer_add_utf32(buffer.get(), text.begin(), static_cast<int>(text.size()), 0, -1);
        hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
        hb_shape(font_.get(), buffer.get(), kFeatures.data(), kFeatures.size());

        unsigned count = 0;
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
        if (count == 0) return {};
        // After shaping, codepoint holds a glyph index and no longer a character.
        Shaped shaped{hb_buffer_get_glyph_infos(buffer.get(), nullptr)->codepoint};
        for (unsigned i = 0; i < count; ++i)
            shaped.advance += static_cast<float>(positions[i].x_advance) / unitsPerEm_;
        return shaped;
    }

    // HarfBuzz measures the top left corner and gives a negative height, as y points up. With 1000
    // units per em, a bearing of 700 and a height of -700 span 0.7 down to 0. A glyph without
    // extents gives an empty rectangle at the origin.
    Rect InkOf(unsigned glyph) const {
        hb_glyph_extents_t extents{};
        hb_font_get_glyph_extents(font_.get(), glyph, &extents);
        const Vec2 corner(extents.x_bearing, extents.y_bearing);
        return Rect::FromCorners(corner / unitsPerEm_,
                                 (corner + Vec2(extents.width, extents.height)) / unitsPerEm_);
    }

private:
    Owned<hb_font_t, hb_font_destroy> font_;
    float unitsPerEm_ = 1;
};

// Draws glyphs, through FreeType.
class Typeface::Rasteriser {
public:
    explicit Rasteriser(const std::string& path) {
        FT_Library library = nullptr;
        FT_Init_FreeType(&library);
        library_.reset(library);
        if (FT_New_Face(library, path.c_str(), 0, &face_) != 0)
            Log::Error(path + ": cannot be read as a font");
    }

    // The zero width copies the height, and zero resolutions mean 72 dots per inch, where a point
    // is a pixel. Every failure returns an empty picture, also when the constructor could read no
    // face.
    Picture Render(unsigned index, float pixelsPerEm, float outlinePixels) const {
        FT_Glyph glyph = nullptr;
        // Glyphs are placed between pixels, where hinting would only bend them.
        if (FT_Set_Char_Size(face_, 0, ToSixtyFourths(pixelsPerEm), 0, 0) != 0 ||
            FT_Load_Glyph(face_, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
            FT_Get_Glyph(face_->glyph, &glyph) != 0) {
            return {};
        }
        // The stroker works on outlines, so this must come before the conversion to a bitmap.
        if (outlinePixels > 0) Fatten(glyph, outlinePixels);
        const FT_Error failed = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true);
        // Ownership starts only now because the conversion frees the outline and puts a new glyph
        // in its place. If it fails, the pointer still holds the outline, which is released here
        // too.
        const Owned<FT_GlyphRec, FT_Done_Glyph> owned(glyph);
        if (failed) return {};
        const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(glyph);
        return {WhiteWithCoverage(drawn->bitmap), drawn->left, drawn->top};
    }

private:
    // Replaces the glyph by its outer border, moved out by the given pixels on every side. Without
    // a stroker the glyph stays as thin as it was.
    void Fatten(FT_Glyph& glyph, float pixels) const {
        FT_Stroker stroker = nullptr;
        if (FT_Stroker_New(library_.get(), &stroker) != 0) return;
        FT_Stroker_Set(stroker, ToSixtyFourths(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND,
                       0);
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
        FT_Stroker_Done(stroker);
    }

    // Closing the library also frees its faces, so face_ needs no release of its own.
    Owned<FT_LibraryRec_, FT_Done_FreeType> library_;
    FT_Face face_ = nullptr;  // The library's.
};

Typeface::Typeface(const std::string& path)
    : shaper_(std::make_unique<Shaper>(path)), rasteriser_(std::make_unique<Rasteriser>(path)) {}

// Defined here because the unique pointers can delete Shaper and Rasteriser only where both are
// complete.
Typeface::~Typeface() = default;

bool Typeface::Has(char32_t character) const {
    return shaper_->Has(character);
}

Typeface::Metrics Typeface::Measure(char32_t character) const {
    const Shaper::Shaped shaped = shaper_->Shape({character});
    return {shaped.advance, shaper_->InkOf(shaped.firstGlyph)};
}

// What the pair's advance differs by from the two single ones: a pair of 1.14 ems from characters
// of 0.6 each gives -0.06, which draws them together.
float Typeface::Kerning(char32_t left, char32_t right) const {
    return shaper_->Shape({left, right}).advance - shaper_->Shape({left}).advance -
           shaper_->Shape({right}).advance;
}

// Goes through Shape, not a plain character lookup, so that the figure drawn is the one that was
// measured.
Typeface::Picture Typeface::Render(char32_t character, float pixelsPerEm, float outlinePixels) const {
    return rasteriser_->Render(shaper_->Shape({character}).firstGlyph, pixelsPerEm, outlinePixels);
}

}  // namespace engine
