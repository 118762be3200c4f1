/*
 * Compares each new number with the last and, on a change, paints the label by turns in its own
 * colours and in those for a rise or a fall. Starting a blink saves the label's colours and
 * enables the component; OnUpdate runs the timer down, and endBlink paints them back and disables
 * it.
 */
#include "ui/framework/widgets/UILabelBlink.h"

#include "base/Numbers.h"
#include "engine/resources/Fields.h"
#include "engine/time/Time.h"
#include "kit/widgets/Label.h"

namespace Tavrin {

namespace {

constexpr float kBlinkSeconds = 2;
constexpr float kPhasesPerSecond = 10;

}  // namespace

ENGINE_COMPONENT(UILabelBlink);

void UILabelBlink::Describe(engine::Fields& fields) {
    fields("Increase_GradientTop", increase_.gradientTop);
    fields("Increase_GradientBottom", increase_.gradientBottom);
    fields("Increase_Color", increase_.color);
    fields("Decrease_GradientTop", decrease_.gradientTop);
    fields("Decrease_GradientBottom", decrease_.gradientBottom);
    fields("Decrease_Color", decrease_.color);
}

kit::Label& UILabelBlink::Label() const {
    return *GetComponent<kit::Label>();
}

std::string UILabelBlink::text() const {
    return Label().Text();
}

void UILabelBlink::setText(int value, std::string text, bool flash) {
    Label().SetText(std::move(text));
    // Stored even when no flash follows, so the next comparison is with the latest number: 5 then
    // 8 counts as a rise, a second 8 as no change.
    const std::optional<int> before = std::exchange(preValue_, value);
    if (flash && before && *before != value && Node().ActiveInHierarchy()) blink(*before < value);
}

void UILabelBlink::blink(bool increase) {
    // Saved only when empty, or a blink started during another would take the flash colours for
    // the label's own.
    if (!own_) own_ = {Label().gradientTop, Label().gradientBottom, Label().Color()};
    blinkIncrease_ = increase;
    blinkTimer_ = kBlinkSeconds;
    SetEnabled(true);
}

void UILabelBlink::endBlink() {
    if (own_ && GetComponent<kit::Label>()) Paint(*own_);
    own_.reset();
    // Cleared before disabling, so OnDisable finds no running blink and does not call back here.
    blinkTimer_ = 0;
    SetEnabled(false);
}

void UILabelBlink::OnUpdate() {
    blinkTimer_ -= engine::Time::Delta();
    if (blinkTimer_ <= 0) return endBlink();
    // With 1.95 s left the phase is 19, odd, so the flash colours show; with 1.85 s it is 18 and
    // the label's own return.
    const bool lit = base::TruncateToInt(blinkTimer_ * kPhasesPerSecond) % 2 == 1;
    Paint(!lit ? *own_ : blinkIncrease_ ? increase_ : decrease_);
}

void UILabelBlink::OnDisable() {
    if (isInBlink()) endBlink();
}

void UILabelBlink::Paint(const Colors& colors) {
    Label().gradientTop = colors.gradientTop;
    Label().gradientBottom = colors.gradientBottom;
    Label().SetColor(colors.color);
}

}  // namespace Tavrin
