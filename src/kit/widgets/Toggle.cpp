/*
 * Keeps an on or off state, shows it by switching two child objects, and lets a radio toggle turn
 * off its siblings.
 */
#include "kit/widgets/Toggle.h"

#include "engine/resources/Fields.h"

namespace kit {

ENGINE_COMPONENT(Toggle);

void Toggle::Describe(engine::Fields& fields) {
    fields("value", value_);
    fields("radio", radio);
    fields("change", change);
    fields.Optional("On", on_);
    fields.Optional("Off", off_);
}

void Toggle::SetValue(bool value) {
    if (value == value_) return;
    value_ = value;
    ShowValue();
    // The siblings announce their change before this toggle announces its own. They are set to
    // false, which never enters this branch, so the switching does not spread further.
    if (value && radio) SwitchSiblingsOff();
    change();
    onChange(value);
}

void Toggle::SwitchSiblingsOff() {
    if (!Node().Parent()) return;
    for (const engine::Ref<engine::SceneObject>& sibling : Node().Parent()->Children()) {
        Toggle* other = sibling ? sibling->GetComponent<Toggle>() : nullptr;
        if (other && other != this && other->radio) other->SetValue(false);
    }
}

void Toggle::ShowValue() {
    if (on_) on_->SetActive(value_);
    if (off_) off_->SetActive(!value_);
}

}  // namespace kit
