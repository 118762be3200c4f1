#pragma once

#include "engine/scene/Behaviour.h"
#include "kit/input/PointerHandler.h"

namespace Tavrin {

// Clicks every half second while its object is held, or once for a short tap.
class PressOn : public engine::Behaviour, public kit::PointerHandler {
public:
    // The object's own, added when it has none.
    static PressOn& Get(engine::SceneObject* object);
    // Whether one is being held anywhere.
    static bool IsPressOn();

    base::Delegate<void(engine::SceneObject*)> onClick;

private:
    void OnPress(bool pressed) override;
    void Repeat();
    void Click();

    bool repeated_ = false;
};

}  // namespace Tavrin
