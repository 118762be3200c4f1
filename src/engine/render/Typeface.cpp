#include "engine/render/Typeface.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/Utf8.h"
#include "engine/Log.h"
#include "engine/render/Surface.h"

namespace engine {
namespace {

// The library measures in whole pixels, so measuring is done at a size where rounding does not show.
constexpr int kMeasuringSize = 1000;

struct PixelMetrics {
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int advance = 0;
};

PixelMetrics MetricsOf(TTF_Font* font, char32_t character) {
    PixelMetrics pixels;
    if (font)
        TTF_GlyphMetrics32(font, character, &pixels.minX, &pixels.maxX, &pixels.minY, &pixels.maxY,
                           &pixels.advance);
    return pixels;
}

float ToEms(int pixels) {
    return static_cast<float>(pixels) / kMeasuringSize;
}

}  // namespace

Typeface::Typeface(std::string path) : path_(std::move(path)) {
    TTF_Init();
    measuring_ = Open();
    if (!measuring_) Log::Error(fmt::format("{}: cannot read the font: {}", path_, TTF_GetError()));
}

Typeface::~Typeface() {
    measuring_.reset();
    rendering_.reset();
    TTF_Quit();
}

bool Typeface::Has(char32_t character) const {
    return measuring_ && TTF_GlyphIsProvided32(measuring_.get(), character);
}

Typeface::Metrics Typeface::Measure(char32_t character) const {
    const PixelMetrics pixels = MetricsOf(measuring_.get(), character);
    return {ToEms(pixels.advance),
            {ToEms(pixels.minX), ToEms(pixels.minY)},
            {ToEms(pixels.maxX), ToEms(pixels.maxY)}};
}

// Only shaping reads a modern font's kerning. The bars keep overhanging ink out of the widths.
float Typeface::Kerning(char32_t left, char32_t right) const {
    if (!measuring_) return 0;
    const int together = WidthOf({U'|', left, right, U'|'}) + WidthOf(U"|||") - WidthOf(U"||");
    const int apart = WidthOf({U'|', left, U'|', right, U'|'});
    return ToEms(together - apart);
}

Typeface::Picture Typeface::Render(char32_t character, int pixelsPerEm, int outlinePixels) {
    if (!rendering_) rendering_ = Open();
    TTF_Font* font = rendering_.get();
    if (!font) return {};
    TTF_SetFontOutline(font, 0);
    TTF_SetFontSize(font, pixelsPerEm);
    const PixelMetrics plain = MetricsOf(font, character);
    // The surface spans the line from the pen, widened for any ink outside that, and for the outline.
    const int left = std::min(plain.minX, 0) - outlinePixels;
    const int top = std::max(plain.maxY, TTF_FontAscent(font)) + outlinePixels;
    TTF_SetFontOutline(font, outlinePixels);
    return {ToBitmap(Surface(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255}))), left, top};
}

Typeface::Handle Typeface::Open() const {
    Handle font(TTF_OpenFont(path_.c_str(), kMeasuringSize));
    // Glyphs are placed between pixels, where hinting only bends them.
    if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

int Typeface::WidthOf(const std::u32string& text) const {
    int width = 0;
    TTF_SizeUTF8(measuring_.get(), base::ToUtf8(text).c_str(), &width, nullptr);
    return width;
}

}  // namespace engine
