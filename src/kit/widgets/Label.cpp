/*
 * Shows a text that is set into lines only when needed. Block gathers everything the layout
 * depends on into a Source and builds a new Typeset if that differs from the last one; size,
 * origin, readability and drawing all go through it. Fields can therefore be changed freely
 * without telling the label. A new setting that affects the layout has to be added to Source, or
 * the old block stays in use.
 */
#include "kit/widgets/Label.h"

#include "base/FirstUse.h"
#include "base/Numbers.h"
#include "engine/resources/Fields.h"
#include "kit/widgets/UiRoot.h"
#include "kit/widgets/text/TextBlock.h"
#include "kit/widgets/text/TextLanguage.h"

namespace kit {

using engine::Vec2;

ENGINE_COMPONENT(Label);

namespace {

// Past this share of its font size a text is cut rather than shrunk.
constexpr float kSmallestShare = 0.55f;
constexpr float kSmallestReadableScale = 0.5f;

Label::TextProvider& Provider() {
    return base::FirstUse<Label::TextProvider, Label>();
}

}  // namespace

// The block, with everything it was made from: any change to that sets the text anew.
struct Label::Typeset {
    struct Source {
        friend bool operator==(const Source&, const Source&) = default;

        std::string text;
        int fontSize;
        bool bold;
        bool markup;
        bool shrink;
        int maxLines;
        float lineSpacing;
        int outline;
        Vec2 room;
        std::string language;
        int smallestSize;
    };

    explicit Typeset(Source from)
        : source(std::move(from)),
          block(source.markup ? ParseMarkup(source.text) : PlainText(source.text),
                {{source.fontSize, source.bold},
                 source.lineSpacing,
                 source.room,
                 source.maxLines,
                 source.outline}) {
        // Shrinking comes first, so that only what still does not fit at the smallest size is cut.
        if (source.shrink) block.ShrinkToFit(source.smallestSize);
        block.Truncate();
    }

    // Must stay declared ahead of the block, whose initializer reads it.
    Source source;
    TextBlock block;
};

void Label::SetTextProvider(TextProvider provider) {
    Provider() = std::move(provider);
}

Label::Label() = default;
Label::~Label() = default;

void Label::Describe(engine::Fields& fields) {
    Widget::Describe(fields);
    fields("text", text_);
    fields.Asset("key", key_, "text");
    fields("fontSize", fontSize);
    fields("bold", bold);
    fields("markup", markup);
    fields("shrink", shrink);
    fields("maxLines", maxLines);
    fields("lineSpacing", lineSpacing);
    fields("alignment", alignment);
    fields("gradientTop", gradientTop);
    fields("gradientBottom", gradientBottom);
    fields("effect", effect);
    fields("effectColor", effectColor);
    fields("effectDistance", effectDistance);
    fields("names", names);
}

std::string Label::Text() const {
    if (key_.empty()) return text_;
    // The key is looked up anew on each call, so a changed translation reaches Block as a
    // different text.
    return Provider() ? Provider()(key_) : key_;
}

void Label::SetText(std::string text) {
    text_ = std::move(text);
    key_.clear();
}

void Label::SetKey(std::string key) {
    key_ = std::move(key);
    text_.clear();
}

float Label::ShownScale() const {
    const engine::Ref<UiRoot> root = UiRoot::Of(Node());
    // Dividing by the root's scale leaves only the scaling done inside the interface. A root
    // scaled to 0 gives 1 instead of a division by zero.
    const float rootScale = root ? root->Node().WorldScale().y : 1;
    return rootScale != 0 ? std::abs(Node().WorldScale().y / rootScale) : 1;
}

bool Label::Readable() const {
    // Uses the font size after shrinking, so asking may set the text. With the tolerance, a shown
    // size of 15.5 still passes.
    return Block().FontSize() * ShownScale() >= kReadableFontSize - kShownSizeTolerance;
}

// A label shown smaller than this is growing into view, or is a thumbnail, and is not shrunk past its own
// font size's share for it.
int Label::SmallestFontSize() const {
    const float scale = ShownScale();
    // At scale 0.5 a font has to be 32 to show at 16. With a font size of 50, whose share rounds
    // up to 28, the limit is 32; at scale 0.4 the scale is ignored, the readable size is 16 and
    // the share's 28 wins.
    const int readable = base::CeilToInt(kReadableFontSize / (scale >= kSmallestReadableScale ? scale : 1));
    return std::max(readable, base::CeilToInt(fontSize * kSmallestShare));
}

int Label::Outline() const {
    // A shadow gives 0, so changing its distance does not set the text anew.
    return effect == TextEffect::outline ? base::RoundToInt(std::max(effectDistance.x, effectDistance.y)) : 0;
}

Vec2 Label::PrintedSize() const {
    return Block().Size();
}

const TextBlock& Label::Block() const {
    // The room comes from the fixed sizes alone, because the label's content size is itself taken
    // from this block.
    const Vec2 room(FixedWidth().value_or(TextBlock::kUnlimited),
                    FixedHeight().value_or(TextBlock::kUnlimited));
    Typeset::Source source{Text(),
                           fontSize,
                           bold,
                           markup,
                           shrink,
                           maxLines,
                           lineSpacing,
                           Outline(),
                           room,
                           TextLanguage::Rules().language,
                           SmallestFontSize()};
    // Replacing the Typeset destroys the old block, so a reference from an earlier call holds only
    // until a call that finds a change.
    if (!typeset_ || typeset_->source != source) typeset_ = std::make_unique<Typeset>(std::move(source));
    return typeset_->block;
}

// Up and down, the text keeps to the pivot's side of the rectangle.
Vec2 Label::BlockOrigin() const {
    const engine::Rect rect = LocalRect();
    // For a text 30 high, y is 0 with a pivot at the top, 15 in the middle and 30 at the bottom.
    return {rect.x + rect.width * AlignmentFraction(), PrintedSize().y * (1 - PivotFraction(Pivot()).y)};
}

float Label::AlignmentFraction() const {
    switch (alignment) {
        case Alignment::left: return 0;
        case Alignment::center: return 0.5f;
        case Alignment::right: return 1;
        default: return PivotFraction(Pivot()).x;
    }
}

void Label::Draw(engine::Canvas& canvas) const {
    const Vec2 origin = BlockOrigin();
    const TextBlock& block = Block();
    // The effect is painted first so that it lies behind the text.
    if (effect != TextEffect::none) DrawEffect(canvas, block, origin);
    block.Draw(canvas, origin, AlignmentFraction(),
               {.top = Tint() * gradientTop, .bottom = Tint() * gradientBottom, .markupColors = true});
}

void Label::DrawEffect(engine::Canvas& canvas, const TextBlock& block, Vec2 origin) const {
    TextBlock::Paint paint{.top = effectColor, .bottom = effectColor};
    if (effect == TextEffect::outline) {
        paint.outline = Outline();
    } else {
        // Y points up, so a positive distance has to be subtracted to move the shadow down.
        origin += Vec2(effectDistance.x, -effectDistance.y);
    }
    block.Draw(canvas, origin, AlignmentFraction(), paint);
}

}  // namespace kit
