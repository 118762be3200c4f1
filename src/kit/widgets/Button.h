#pragma once

#include <string>

#include "base/Delegate.h"
#include "engine/resources/Handler.h"
#include "engine/scene/Component.h"
#include "kit/input/PointerHandler.h"

namespace kit {

class Sprite;

// Makes its object, and everything below it, look and sound like a button: brighter under the mouse, sunk
// while pressed, grey after SetEnabled(false). A disabled button still delivers its clicks, so that the
// screen can say why nothing happens. Code listens through BindClick (kit/input/EventListener.h).
class Button : public engine::Component, public PointerHandler {
public:
    enum class State { Normal, Hover, Pressed, Disabled };

    State CurrentState() const;

    // The sprite on the button's object, or else the first one below it.
    engine::Ref<Sprite> Background() const;
    std::string NormalSprite() const;
    void SetNormalSprite(std::string name);

    void Describe(engine::Fields& fields) override;

    engine::Handler click;
    std::string sound = "UI/click";  // Empty for none.

protected:
    bool ListensWhileDisabled() const override { return true; }
    void OnHover(bool over) override { hovered_ = over; }
    void OnPress(bool pressed) override { pressed_ = pressed; }
    void OnClick() override;

private:
    bool hovered_ = false;
    bool pressed_ = false;
};

}  // namespace kit
