#pragma once

#include "engine/scene/Behaviour.h"

namespace Tavrin {

// A skeletal effect on a unit.
// TODO: playing and life time.
class Effect2dBehaviour : public engine::Behaviour {
public:
    void DoDestroy() {}

    float LiveTime = 0;
};

}  // namespace Tavrin
