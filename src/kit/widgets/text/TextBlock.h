#pragma once

#include <limits>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Font.h"
#include "kit/widgets/text/Markup.h"
#include "kit/widgets/text/TextLayout.h"

namespace engine {
class Canvas;
}

namespace kit {

// A text set in lines: measured once, drawn every frame.
class TextBlock {
public:
    static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

    struct Format {
        engine::FontStyle font;
        float lineSpacing = 0;
        engine::Vec2 room{kUnlimited, kUnlimited};  // Lines wrap at its width.
        int maxLines = 0;                           // 0 for any number.
        // The outline that the glyphs are painted with, if any: a space between words widens as far as the
        // outlines of the words on both sides need, so that they keep a space between them at any size.
        int outline = 0;
    };

    // One coat of colour on the glyphs.
    struct Paint {
        engine::Color top;
        engine::Color bottom;
        int outline = 0;            // Paints outlines this thick in place of the glyphs.
        bool markupColors = false;  // Colour tags win over `top` and `bottom`.
    };

    TextBlock() = default;
    TextBlock(StyledText text, const Format& format);

    // Lowers the font size, at most to `smallest`, until the text fits its room with no word cut in two.
    void ShrinkToFit(int smallest);
    // Drops what does not fit the room and ends the rest with an ellipsis.
    void Truncate();

    // False when Truncate dropped some of the text, or a word is broken across lines for want of room.
    bool Whole() const;

    engine::Vec2 Size() const;
    int FontSize() const { return format_.font.size; }
    int LineCount() const { return static_cast<int>(lines_.size()); }
    // The width of the first `count` characters.
    float WidthOfFirst(size_t count) const;

    // `origin` is on the block's top edge. `alignment` is 0 for lines that start there, 0.5 for lines centred
    // on it and 1 for lines that end there.
    void Draw(engine::Canvas& canvas, engine::Vec2 origin, float alignment, const Paint& paint) const;

private:
    void Wrap();
    bool CutsWord() const;
    size_t LinesWithRoom() const;
    float LinePitch() const;
    engine::FontStyle FontAt(size_t index) const;
    void DrawLine(engine::Canvas& canvas, const TextLine& line, engine::Vec2 pen, const Paint& paint) const;

    StyledText text_;
    Format format_;
    std::vector<float> advances_;
    std::vector<TextLine> lines_;
    bool truncated_ = false;
};

}  // namespace kit
