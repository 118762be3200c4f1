#pragma once

#include "engine/scene/Behaviour.h"

namespace Tavrin {

// A move or a shake that the battle camera adds to its placement.
// TODO: the animations, and loading the shared hit shake.
class CameraAnimationBehaviour : public engine::Behaviour {
public:
    static engine::Ref<CameraAnimationBehaviour> ShakeHit() { return nullptr; }
    void Do() {}
};

}  // namespace Tavrin
