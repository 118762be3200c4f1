#include "engine/render/Font.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "base/FirstUse.h"
#include "base/Numbers.h"
#include "base/Utf8.h"
#include "engine/render/Texture.h"
#include "engine/render/Typeface.h"

namespace engine {
namespace {

constexpr std::string_view kSerif = "/usr/share/fonts/truetype/vollkorn/Vollkorn-Medium.ttf";
constexpr std::string_view kBoldSerif = "/usr/share/fonts/truetype/vollkorn/Vollkorn-Bold.ttf";
// For both weights: its regular is too faint beside the serif.
constexpr std::string_view kBrush = "/usr/share/fonts/truetype/lxgw-wenkai/LXGWWenKai-Bold.ttf";
// The brush face has only some of the Hangul syllables, so all of Korean comes from this one, which is bold
// for the same reason.
constexpr std::string_view kHangul = "/usr/share/fonts/truetype/nanum/NanumMyeongjoBold.ttf";
// The Japanese face that the brush face was drawn from, with the Japanese forms of the Han characters. Its
// semi-bold, for both weights, matches the brush.
constexpr std::string_view kJapanese = "/usr/share/fonts/truetype/klee/KleeOne-SemiBold.ttf";

constexpr float kLineHeightEms = 1.2f;
constexpr float kAscentEms = 0.94f;
// Glyphs land between pixels, so they are rasterised finer than they are shown.
constexpr float kOversampling = 1.33f;
constexpr float kLargestPixelsPerEm = 512;

class GlyphTexture final : public Texture {
public:
    GlyphTexture(const Typeface& face, char32_t character, const FontStyle& style, Vec2 min, Vec2 max)
        : Texture(base::ToUtf8(std::u32string{character}), max - min),
          face_(face),
          character_(character),
          style_(style),
          topLeft_(min.x, max.y) {}

    // A whole scale puts every glyph's box on whole pixels, which keeps the baseline straight.
    float RasterScale(float drawnScale, float windowScale) const override {
        const float scale = std::min(Texture::RasterScale(drawnScale * kOversampling, windowScale),
                                     kLargestPixelsPerEm / static_cast<float>(style_.size));
        return scale > 1 ? std::round(scale) : scale;
    }

    Bitmap Rasterise(float scale) const override {
        const auto toPixels = [scale](float length) { return base::RoundToInt(length * scale); };
        const Typeface::Picture picture = face_.Render(character_, static_cast<float>(style_.size) * scale,
                                                       static_cast<float>(style_.outline) * scale);
        Bitmap bitmap(std::max(1, toPixels(Size().x)), std::max(1, toPixels(Size().y)));
        CopyInto(bitmap, picture.bitmap, picture.left - toPixels(topLeft_.x),
                 toPixels(topLeft_.y) - picture.top);
        return bitmap;
    }

private:
    // Copies what fits of `source`, with its top left corner at (left, top).
    static void CopyInto(Bitmap& target, const Bitmap& source, int left, int top) {
        const int firstX = std::max(left, 0);
        const int width = std::min(left + source.width, target.width) - firstX;
        if (width <= 0) return;
        for (int y = std::max(top, 0); y < std::min(top + source.height, target.height); ++y) {
            std::memcpy(target.At(firstX, y), source.At(firstX - left, y - top),
                        size_t{Bitmap::kChannels} * width);
        }
    }

    const Typeface& face_;
    char32_t character_;
    FontStyle style_;
    Vec2 topLeft_;
};

class GlyphCache {
public:
    void SetLanguage(std::string_view language) {
        language_ = language;
        japanese_ = language == "ja" || language.starts_with("ja-");
    }
    const std::string& Language() const { return language_; }

    const Glyph& GlyphOf(char32_t character, const FontStyle& style) {
        const auto [entry, isNew] =
            glyphs_.try_emplace({character, style.size, style.bold, style.outline, japanese_});
        if (isNew && style.size > 0 && character >= U' ') entry->second = Make(character, style);
        return entry->second.glyph;
    }

    bool CanDraw(char32_t character) { return character < U' ' || FaceFor(character, false).Has(character); }

    float KerningEms(char32_t left, char32_t right, bool bold) {
        const auto [entry, isNew] = kerning_.try_emplace({left, right, bold, japanese_});
        if (isNew && std::min(left, right) >= U' ') {
            const Typeface& face = FaceFor(left, bold);
            if (&face == &FaceFor(right, bold)) entry->second = face.Kerning(left, right);
        }
        return entry->second;
    }

private:
    struct Entry {
        Glyph glyph;
        std::unique_ptr<Texture> texture;
    };

    Entry Make(char32_t character, const FontStyle& style) {
        const Typeface& face = FaceFor(character, style.bold);
        const Typeface::Metrics metrics = face.Measure(character);
        const auto size = static_cast<float>(style.size);
        Entry entry{{.advance = metrics.advance * size}};
        if (metrics.ink.Empty()) return entry;

        const auto margin = static_cast<float>(style.outline + 1);
        entry.glyph.min = glm::floor(metrics.ink.Min() * size) - margin;
        entry.glyph.max = glm::ceil(metrics.ink.Max() * size) + margin;
        entry.texture =
            std::make_unique<GlyphTexture>(face, character, style, entry.glyph.min, entry.glyph.max);
        entry.glyph.texture = entry.texture.get();
        return entry;
    }

    // The serif for Latin, the Hangul face for Korean, the Japanese face for Japanese text, the brush for
    // Chinese and whatever else.
    const Typeface& FaceFor(char32_t character, bool bold) {
        const Typeface& serif = Open(bold ? kBoldSerif : kSerif);
        if (serif.Has(character)) return serif;
        const Typeface& hangul = Open(kHangul);
        if (IsHangul(character) && hangul.Has(character)) return hangul;
        if (japanese_) {
            const Typeface& japanese = Open(kJapanese);
            if (japanese.Has(character)) return japanese;
        }
        const Typeface& brush = Open(kBrush);
        return brush.Has(character) || !hangul.Has(character) ? brush : hangul;
    }

    static bool IsHangul(char32_t character) {
        return (character >= U'\u1100' && character <= U'\u11ff') ||
               (character >= U'\u3130' && character <= U'\u318f') ||
               (character >= U'\uac00' && character <= U'\ud7af');
    }

    const Typeface& Open(std::string_view file) {
        return faces_.try_emplace(file, std::string(file)).first->second;
    }

    std::string language_;
    bool japanese_ = false;
    std::map<std::string_view, Typeface> faces_;
    // Keyed by the language's choice of faces as well, since it changes what a Han character looks like.
    std::map<std::tuple<char32_t, int, bool, int, bool>, Entry> glyphs_;
    std::map<std::tuple<char32_t, char32_t, bool, bool>, float> kerning_;
};

}  // namespace

void Font::SetLanguage(std::string_view language) {
    base::FirstUse<GlyphCache>().SetLanguage(language);
}

const std::string& Font::Language() {
    return base::FirstUse<GlyphCache>().Language();
}

const Glyph& Font::GlyphOf(char32_t character, const FontStyle& style) {
    return base::FirstUse<GlyphCache>().GlyphOf(character, style);
}

bool Font::CanDraw(char32_t character) {
    return base::FirstUse<GlyphCache>().CanDraw(character);
}

float Font::Kerning(char32_t left, char32_t right, const FontStyle& style) {
    return base::FirstUse<GlyphCache>().KerningEms(left, right, style.bold) * static_cast<float>(style.size);
}

float Font::LineHeight(const FontStyle& style) {
    return std::round(kLineHeightEms * static_cast<float>(style.size));
}

float Font::Ascent(const FontStyle& style) {
    return std::round(kAscentEms * static_cast<float>(style.size));
}

}  // namespace engine
