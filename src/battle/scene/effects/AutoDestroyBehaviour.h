#pragma once

#include "engine/scene/Behaviour.h"

namespace Tavrin {

// Removes its object after a while.
class AutoDestroyBehaviour : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;

    // Seconds of game time.
    float LiveTime = 5;

protected:
    void OnStart() override;
};

}  // namespace Tavrin
