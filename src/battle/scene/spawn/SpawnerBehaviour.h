#pragma once

#include "engine/scene/Behaviour.h"

namespace Tavrin {

// Brings out the units of one part of a wave.
// TODO: spawning, and counting the deaths.
class SpawnerBehaviour : public engine::Behaviour {
public:
    void OnAvatarDead() {}
};

}  // namespace Tavrin
