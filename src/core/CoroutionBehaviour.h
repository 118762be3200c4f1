#pragma once

#include "engine/scene/Behaviour.h"

namespace Tavrin {

// The shared host on which plain objects run their routines. It outlives scenes.
class CoroutionBehaviour : public engine::Behaviour {
public:
    static CoroutionBehaviour& coroutionBeh();

protected:
    void OnAppQuit() override;
};

}  // namespace Tavrin
