/*
 * Types out a text by giving the label a longer prefix of it at each step. SetText rewinds and
 * enables the component, OnUpdate adds at most one character per frame when its time has come, and
 * at the end the component disables itself and calls onFinished.
 */
#include "ui/battle/dialog/TypewriterEffect.h"

#include "base/Utf8.h"
#include "engine/resources/Fields.h"
#include "engine/time/Time.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/text/Markup.h"

namespace Tavrin {
namespace {

constexpr std::string_view kPauseMarks = ".!?\n";
constexpr double kPauseFactor = 4;

}  // namespace

ENGINE_COMPONENT(TypewriterEffect);

void TypewriterEffect::Describe(engine::Fields& fields) {
    fields("charsPerSecond", charsPerSecond);
}

void TypewriterEffect::SetText(std::string text) {
    text_ = std::move(text);
    offset_ = 0;
    nextChar_ = 0;
    if (const auto label = GetComponent<kit::Label>()) label->SetText("");
    SetEnabled(true);
}

void TypewriterEffect::OnUpdate() {
    const auto label = GetComponent<kit::Label>();
    if (!label) return SetEnabled(false);
    // Before the first SetText nothing is reported, whereas an empty text finishes at the next
    // update.
    if (!text_) return;
    const std::string_view text = *text_;
    if (offset_ >= text.size()) return OnFinished();
    const double now = engine::Time::PreciseRealNow();
    if (!engine::Time::HasReachedReal(nextChar_)) return;

    // Keeps the division below from meeting zero or a negative speed.
    charsPerSecond = std::max(charsPerSecond, 1);
    const bool pause = kPauseMarks.find(text[offset_]) != std::string_view::npos;
    // At 40 characters a second the wait is 0.025 seconds, or 0.1 when the next byte is a pause
    // mark.
    nextChar_ = now + (pause ? kPauseFactor : 1) / charsPerSecond;

    // Tags come with the character behind them, if there is one.
    while (const size_t tag = kit::TagLength(text.substr(offset_))) offset_ += tag;
    // Steps over a whole character, so the label never gets part of one. Tags at the very end
    // leave nothing to decode.
    if (offset_ < text.size()) base::DecodeUtf8(text, offset_);
    label->SetText(std::string(text.substr(0, offset_)));
}

void TypewriterEffect::OnFinished() {
    // Disabled before the callback, so that a SetText made from it can enable the component again.
    SetEnabled(false);
    onFinished();
}

}  // namespace Tavrin
