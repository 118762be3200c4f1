#include "kit/widgets/text/TextBlock.h"

#include <algorithm>
#include <glm/common.hpp>
#include <numeric>

#include "engine/render/Canvas.h"
#include "kit/widgets/text/TextLanguage.h"

namespace kit {

using engine::Color;
using engine::Font;
using engine::Vec2;

namespace {

constexpr char32_t kEllipsis = U'…';
// A gradient runs from the baseline up to this share of the font size, the height of a capital.
constexpr float kGradientHeight = 0.75f;

bool IsSpaceBetweenWords(char32_t c) {
    return c == U' ' || c == U'\u00a0';
}

// The outlines of the words on either side of a space reach into it, each by its thickness and a soft edge of
// about half a pixel; a space keeps at least half of its own width clear between them. One that is already
// wider stays as the font has it, so that on a dark ground, where the outline does not show, the words are no
// further apart than plain ones.
float SpaceWithOutline(float advance, int outline) {
    constexpr float kSoftEdge = 0.5f;
    return std::max(advance, advance / 2 + 2 * (static_cast<float>(outline) + kSoftEdge));
}

}  // namespace

TextBlock::TextBlock(StyledText text, const Format& format) : text_(std::move(text)), format_(format) {
    Wrap();
}

void TextBlock::ShrinkToFit(int smallest) {
    while (format_.font.size > smallest && (lines_.size() > LinesWithRoom() || CutsWord())) {
        --format_.font.size;
        Wrap();
    }
}

void TextBlock::Truncate() {
    const size_t kept = LinesWithRoom();
    if (lines_.size() <= kept) return;

    TextLine last = lines_[kept - 1];
    const float room = format_.room.x - Font::GlyphOf(kEllipsis, format_.font).advance;
    while (last.end > last.begin && last.width > room) last.width -= advances_[--last.end];

    text_.characters.resize(last.end);
    text_.styles.resize(last.end);
    text_.characters += kEllipsis;
    text_.styles.emplace_back();
    truncated_ = true;
    Wrap();
}

bool TextBlock::Whole() const {
    return !truncated_ && !CutsWord();
}

bool TextBlock::CutsWord() const {
    return std::ranges::any_of(lines_, &TextLine::cut);
}

Vec2 TextBlock::Size() const {
    if (lines_.empty()) return {0, 0};
    const float width = std::ranges::max(lines_, {}, &TextLine::width).width;
    return {width, LineCount() * LinePitch() - format_.lineSpacing};
}

float TextBlock::WidthOfFirst(size_t count) const {
    return std::accumulate(advances_.begin(), advances_.begin() + std::min(count, advances_.size()), 0.f);
}

void TextBlock::Draw(engine::Canvas& canvas, Vec2 origin, float alignment, const Paint& paint) const {
    float baseline = origin.y - Font::Ascent(format_.font);
    for (const TextLine& line : lines_) {
        // Whole units keep the glyphs sharp.
        DrawLine(canvas, line, glm::round(Vec2(origin.x - line.width * alignment, baseline)), paint);
        baseline -= LinePitch();
    }
}

void TextBlock::Wrap() {
    const std::u32string& characters = text_.characters;
    advances_.assign(characters.size(), 0);
    for (size_t i = 0; i < characters.size(); ++i) {
        if (characters[i] == U'\n') continue;
        advances_[i] = Font::GlyphOf(characters[i], FontAt(i)).advance;
        if (IsSpaceBetweenWords(characters[i]))
            advances_[i] = SpaceWithOutline(advances_[i], format_.outline);
        if (i + 1 < characters.size())
            advances_[i] += Font::Kerning(characters[i], characters[i + 1], FontAt(i));
    }
    lines_ = BreakLines(
        characters, format_.room.x, [this](size_t index) { return advances_[index]; }, TextLanguage::Rules());
}

// One line always has room: a box as high as its font size holds it, though a line is a little higher.
size_t TextBlock::LinesWithRoom() const {
    const float byHeight = 1 + std::max(0.f, format_.room.y - format_.font.size) / LinePitch();
    const size_t limit = format_.maxLines > 0 ? format_.maxLines : lines_.size();
    return byHeight < limit ? static_cast<size_t>(byHeight) : limit;
}

float TextBlock::LinePitch() const {
    return Font::LineHeight(format_.font) + format_.lineSpacing;
}

engine::FontStyle TextBlock::FontAt(size_t index) const {
    return {.size = format_.font.size, .bold = format_.font.bold || text_.styles[index].bold};
}

void TextBlock::DrawLine(engine::Canvas& canvas, const TextLine& line, Vec2 pen, const Paint& paint) const {
    for (size_t i = line.begin; i < line.end; pen.x += advances_[i++]) {
        engine::FontStyle font = FontAt(i);
        font.outline = paint.outline;
        const engine::Glyph& glyph = Font::GlyphOf(text_.characters[i], font);
        if (!glyph.texture) continue;

        const auto colorAt = [&](float height) {
            const std::optional<Color>& tagged = text_.styles[i].color;
            if (tagged && paint.markupColors) return *tagged;
            return engine::Lerp(paint.bottom, paint.top, height / (font.size * kGradientHeight));
        };
        const Vec2 min = pen + glyph.min;
        const Vec2 max = pen + glyph.max;
        const Color low = colorAt(glyph.min.y);
        const Color high = colorAt(glyph.max.y);
        canvas.DrawQuad(glyph.texture, {{{{min.x, min.y, 0}, {0, 0}, low},
                                         {{max.x, min.y, 0}, {1, 0}, low},
                                         {{max.x, max.y, 0}, {1, 1}, high},
                                         {{min.x, max.y, 0}, {0, 1}, high}}});
    }
}

}  // namespace kit
