#pragma once

#include "base/Delegate.h"
#include "engine/resources/Handler.h"
#include "engine/scene/Behaviour.h"
#include "kit/input/PointerHandler.h"

namespace kit {

// A check box, or one of a row of tabs. A click flips it, and it shows its child "On" or its child "Off".
class Toggle : public engine::Behaviour, public PointerHandler {
public:
    bool Value() const { return value_; }
    // Announces a change, as a click does.
    void SetValue(bool value);

    void Describe(engine::Fields& fields) override;

    // Switching a radio toggle on switches off those among its siblings, and a click never switches it off.
    bool radio = false;
    engine::Handler change;
    base::Event<bool> onChange;

protected:
    void OnWake() override { ShowValue(); }
    void OnClick() override { SetValue(radio || !value_); }

private:
    void SwitchSiblingsOff();
    void ShowValue();

    bool value_ = false;
    engine::Ref<engine::SceneObject> on_;
    engine::Ref<engine::SceneObject> off_;
};

}  // namespace kit
