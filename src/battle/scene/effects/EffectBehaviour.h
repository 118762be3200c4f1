#pragma once

#include "engine/scene/Behaviour.h"

namespace Tavrin {

// A particle effect on a unit.
// TODO: binding and life time.
class EffectBehaviour : public engine::Behaviour {
public:
    void WaitToDestroy() {}
    void ResetBandin() {}
    void DoDestroy() {}

    float LiveTime = 0;
};

}  // namespace Tavrin
