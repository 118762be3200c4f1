#pragma once

#include "engine/scene/Behaviour.h"

namespace Tavrin {

// A battle behaviour whose per-frame work stands still while the game is paused.
class CustomBehaviour : public engine::Behaviour {
public:
    // Hooks for subclasses; the base calls neither.
    virtual void CustomStart() {}
    virtual void OnPvpStartEvent() {}
    // Once a frame, except during the game-wide pause.
    virtual void TickUpdate() {}

protected:
    void OnUpdate() override;
};

}  // namespace Tavrin
