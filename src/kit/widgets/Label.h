#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Delegate.h"
#include "kit/widgets/Widget.h"

namespace kit {

class TextBlock;

// `automatic` follows the label's pivot.
BASE_ENUM(Alignment, automatic, left, center, right);
BASE_ENUM(TextEffect, none, shadow, outline);

// A text, which may hold the tags of text/Markup.h. With no size it is as large as its text; with a width it
// wraps and grows downwards; with a height or a line limit too, it shrinks to fit, never below the readable
// size, and then ends in an ellipsis. Its size is right as soon as the text is set.
class Label : public Widget {
public:
    // No text shrinks below this size, or is made smaller: the smallest at which the strokes of a Chinese
    // character stay apart in a window 720 pixels high.
    static constexpr int kReadableFontSize = 16;
    // Font sizes are whole, so a size that shows a little below the readable one is taken for it.
    static constexpr float kShownSizeTolerance = 0.5f;

    using TextProvider = base::Delegate<std::string(const std::string& key)>;

    // Gives the texts of keys. It is asked whenever a label is drawn, so a change of language shows at once.
    // Without one, a label shows its key.
    static void SetTextProvider(TextProvider provider);

    Label();
    ~Label() override;

    // Setting the text drops the key, and setting the key drops the text.
    std::string Text() const;
    void SetText(std::string text);
    const std::string& Key() const { return key_; }
    void SetKey(std::string key);

    // How much larger than its font size the text shows, in the pixels of a window 720 high.
    float ShownScale() const;
    // Whether the text shows at the readable size or larger.
    bool Readable() const;

    // The size that the text itself takes.
    engine::Vec2 PrintedSize() const;
    // The text as it is set in lines.
    const TextBlock& Block() const;
    // Where the block goes: see TextBlock::Draw.
    engine::Vec2 BlockOrigin() const;
    float AlignmentFraction() const;

    void Draw(engine::Canvas& canvas) const override;
    void Describe(engine::Fields& fields) override;

    int fontSize = 24;
    bool bold = false;
    bool markup = true;  // False for what players typed.
    bool shrink = true;
    int maxLines = 0;  // 0 for any number.
    float lineSpacing = 0;
    Alignment alignment = Alignment::automatic;
    engine::Color gradientTop;  // The gradient multiplies the colour.
    engine::Color gradientBottom;
    TextEffect effect = TextEffect::none;
    engine::Color effectColor = engine::kBlack;
    engine::Vec2 effectDistance{2,
                                2};  // A shadow falls right and down; an outline is as thick as the larger.
    // The tables whose names the game sets into the label, or patterns of the keys of its texts
    // ("StoryChapter.*.*"), so that the content check tries every one of them in it.
    std::vector<std::string> names;

protected:
    engine::Vec2 ContentSize() const override { return PrintedSize(); }

private:
    struct Typeset;

    void DrawEffect(engine::Canvas& canvas, const TextBlock& block, engine::Vec2 origin) const;
    int SmallestFontSize() const;
    // The thickness of the outline that the text is painted with, or 0.
    int Outline() const;

    std::string text_;
    std::string key_;
    mutable std::unique_ptr<Typeset> typeset_;
};

}  // namespace kit
