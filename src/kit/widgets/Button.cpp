/*
 * Turns pointer events into a visual state and a click. The hover and press handlers only set
 * flags, which CurrentState reads whenever it is asked.
 */
#include "kit/widgets/Button.h"

#include "engine/resources/Fields.h"
#include "kit/widgets/Sprite.h"
#include "kit/widgets/UiSound.h"

namespace kit {

ENGINE_COMPONENT(Button);

void Button::Describe(engine::Fields& fields) {
    fields("click", click);
    fields.Asset("sound", sound, "sound");
}

Button::State Button::CurrentState() const {
    if (!Enabled()) return State::Disabled;
    // Being disabled outranks both flags, and a press shows only while the pointer is still over
    // the button.
    if (!hovered_) return State::Normal;
    return pressed_ ? State::Pressed : State::Hover;
}

engine::Ref<Sprite> Button::Background() const {
    return Node().GetComponentInChildren<Sprite>(true);
}

std::string Button::NormalSprite() const {
    const Sprite* background = Background();
    return background ? background->SpriteName() : "";
}

void Button::SetNormalSprite(std::string name) {
    if (Sprite* background = Background()) background->SetSpriteName(std::move(name));
}

void Button::OnClick() {
    // Only the sound depends on being enabled; the click goes out either way.
    if (Enabled()) UiSound::Play(sound);
    click();
}

}  // namespace kit
