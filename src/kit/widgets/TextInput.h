#pragma once

#include <string>

#include "base/Delegate.h"
#include "engine/resources/Handler.h"
#include "engine/scene/Behaviour.h"
#include "kit/input/PointerHandler.h"

namespace kit {

class Label;

// A one-line text field. It writes into its child "Text", marks the caret with its child "Caret", and shows
// its child "Placeholder" while it is empty. A click selects it; Return, Escape or a press elsewhere ends
// that.
class TextInput : public engine::Behaviour, public PointerHandler {
public:
    const std::string& Value() const { return value_; }
    // Cuts the text to the character limit and puts the caret at its end.
    void SetValue(std::string_view value);

    // The selected field gets what is typed.
    bool IsSelected() const;
    void SetSelected(bool selected);
    static engine::Ref<TextInput> Selected();

    void Describe(engine::Fields& fields) override;

    int characterLimit = 0;  // 0 for none.
    bool password = false;
    engine::Handler change;
    engine::Handler submit;
    base::Event<> onChange;
    base::Event<> onSubmit;

protected:
    void OnWake() override { Show(); }
    void OnUpdate() override;
    void OnDisable() override { SetSelected(false); }
    void OnClick() override { SetSelected(true); }

private:
    void Edit();
    void Store(std::u32string_view characters, size_t caret);
    void Show();
    size_t ScrollTo(std::u32string_view shown, size_t caret);
    void ShowCaret(size_t column);

    std::string value_;
    size_t caret_ = 0;       // In characters.
    size_t firstShown_ = 0;  // A long text scrolls to keep the caret in view.
    float blinkStart_ = 0;
    engine::Ref<Label> label_;
    engine::Ref<engine::SceneObject> caretMark_;
    engine::Ref<engine::SceneObject> placeholder_;
};

}  // namespace kit
