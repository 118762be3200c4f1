/*
 * Edits a line of text as UTF-32 characters, stores it as UTF-8 and shows the part of it that fits
 * around the caret. One selection is shared by all fields, and only the selected one reads the
 * keyboard in OnUpdate. Edit and SetValue both end in Store, which sets text and caret together,
 * redraws, and announces the text only if it differs.
 */
#include "kit/widgets/TextInput.h"

#include "base/FirstUse.h"
#include "base/Utf8.h"
#include "engine/input/Input.h"
#include "engine/resources/Fields.h"
#include "engine/time/Time.h"
#include "kit/input/Pointer.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/text/TextBlock.h"

namespace kit {

using engine::Input;
using engine::Key;

ENGINE_COMPONENT(TextInput);

namespace {

constexpr char32_t kPasswordDot = U'•';
constexpr float kBlinkPeriod = 1;

engine::Ref<TextInput>& Selection() {
    return base::FirstUse<engine::Ref<TextInput>>();
}

std::u32string Printable(std::string_view text) {
    std::u32string characters = base::ToUtf32(text);
    // Drops control characters such as line breaks and tabs, which would otherwise get into a
    // one-line field.
    std::erase_if(characters, [](char32_t character) { return character < U' '; });
    return characters;
}

}  // namespace

void TextInput::Describe(engine::Fields& fields) {
    fields("value", value_);
    fields("characterLimit", characterLimit);
    fields("password", password);
    fields("change", change);
    fields("submit", submit);
    fields("Text", label_);
    fields.Optional("Caret", caretMark_);
    fields.Optional("Placeholder", placeholder_);
}

void TextInput::SetValue(std::string_view value) {
    std::u32string characters = Printable(value);
    if (characterLimit > 0 && std::ssize(characters) > characterLimit) characters.resize(characterLimit);
    Store(characters, characters.size());
}

bool TextInput::IsSelected() const {
    return Selection() == this;
}

void TextInput::SetSelected(bool selected) {
    if (selected == IsSelected()) return;
    // The selection changes before the old field redraws, so that it already finds itself
    // unselected and hides its caret.
    const engine::Ref<TextInput> before = std::exchange(Selection(), selected ? this : nullptr);
    if (before) before->Show();
    caret_ = base::Utf8Length(value_);
    blinkStart_ = engine::Time::RealNow();
    Show();
}

engine::Ref<TextInput> TextInput::Selected() {
    return Selection();
}

void TextInput::OnUpdate() {
    if (!IsSelected()) return;
    // Editing comes first, so text typed in the same frame as Return is part of what is submitted.
    Edit();

    const bool submitted = Input::KeyWentDown(Key::Return);
    const bool pressedElsewhere = Input::MouseWentDown() && Pointer::Get().Pressed() != &Node();
    if (submitted || pressedElsewhere || Input::KeyWentDown(Key::Escape)) SetSelected(false);
    // Needed even when nothing was typed, because the caret's blinking advances here.
    Show();
    if (submitted) {
        // The handlers run last, when the field is already unselected, so one that selects it
        // again is not overruled.
        submit();
        onSubmit();
    }
}

void TextInput::Edit() {
    std::u32string characters = base::ToUtf32(value_);
    size_t caret = caret_;
    for (const char32_t typed : Printable(Input::TypedText())) {
        if (characterLimit <= 0 || std::ssize(characters) < characterLimit)
            characters.insert(caret++, 1, typed);
    }
    if (Input::KeyWentDown(Key::Backspace) && caret > 0) characters.erase(--caret, 1);
    // At the end of the text this erases nothing, which the string allows as long as the caret is
    // no greater than the size.
    if (Input::KeyWentDown(Key::Delete)) characters.erase(caret, 1);
    if (Input::KeyWentDown(Key::Left) && caret > 0) --caret;
    if (Input::KeyWentDown(Key::Right) && caret < characters.size()) ++caret;
    if (Input::KeyWentDown(Key::Home)) caret = 0;
    if (Input::KeyWentDown(Key::End)) caret = characters.size();
    Store(characters, caret);
}

void TextInput::Store(std::u32string_view characters, size_t caret) {
    const std::string before = std::exchange(value_, base::ToUtf8(characters));
    if (caret != caret_) blinkStart_ = engine::Time::RealNow();
    caret_ = caret;
    Show();
    // Edit comes here in every frame of a selection, so unchanged text must not be announced.
    if (value_ == before) return;
    change();
    onChange();
}

void TextInput::Show() {
    if (!label_) return;
    std::u32string shown = base::ToUtf32(value_);
    // One dot for each character keeps the caret's index valid for the masked text.
    if (password) shown.assign(shown.size(), kPasswordDot);

    // An unselected field uses 0, which scrolls a long text back to its start.
    const size_t caret = IsSelected() ? caret_ : 0;
    const size_t end = ScrollTo(shown, caret);
    // Typed text must appear as it is, not be read as markup.
    label_->markup = false;
    label_->SetText(base::ToUtf8(std::u32string_view(shown).substr(firstShown_, end - firstShown_)));
    if (placeholder_) placeholder_->SetActive(value_.empty() && !IsSelected());
    if (caretMark_) ShowCaret(caret - firstShown_);
}

// Chooses the first character to show so that the caret is in view, and gives the end of what then fits.
size_t TextInput::ScrollTo(std::u32string_view shown, size_t caret) {
    const TextBlock line(PlainText(base::ToUtf8(shown)), {.font = {label_->fontSize, label_->bold}});
    const auto fits = [&, room = label_->Size().x - 1](size_t begin, size_t end) {
        // An empty stretch always fits, so the search for the first character stops at the caret
        // even in a label narrower than one character.
        return begin == end || line.WidthOfFirst(end) - line.WidthOfFirst(begin) <= room;
    };
    // First goes left while the whole rest still fits, then right until the caret does. With
    // characters 10 wide and room for 50, 8 characters and the caret at the end start at 3; cut to
    // 6, they start at 1.
    firstShown_ = std::min(firstShown_, caret);
    while (firstShown_ > 0 && fits(firstShown_ - 1, shown.size())) --firstShown_;
    while (!fits(firstShown_, caret)) ++firstShown_;

    size_t end = caret;
    while (end < shown.size() && fits(firstShown_, end + 1)) ++end;
    return end;
}

void TextInput::ShowCaret(size_t column) {
    // Lit for the first half of each period. Store restarts the period when the caret moves, so it
    // stays visible during typing.
    const bool lit = engine::Repeat(engine::Time::RealNow() - blinkStart_, kBlinkPeriod) < kBlinkPeriod / 2;
    caretMark_->SetActive(IsSelected() && lit);

    const TextBlock& block = label_->Block();
    // A block 80 wide with a fraction of 0.5 starts 40 to the left of its origin. The column
    // counts from the first shown character, as the label holds only the visible part.
    const float lineStart = label_->BlockOrigin().x - block.Size().x * label_->AlignmentFraction();
    caretMark_->SetLocalPosition(label_->Node().LocalPosition() +
                                 engine::kRight * (lineStart + block.WidthOfFirst(column)));
}

}  // namespace kit
