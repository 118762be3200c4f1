#pragma once

#include "engine/scene/Behaviour.h"

namespace Tavrin {

// Shakes its object's rotation for a second.
class ShakeBehaviour : public engine::Behaviour {
public:
    void StartShake();
    void Star() { StartShake(); }
};

}  // namespace Tavrin
