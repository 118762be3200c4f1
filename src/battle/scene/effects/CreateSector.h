#pragma once

#include "engine/scene/Behaviour.h"

namespace Tavrin {

// Builds the mesh of a fan.
// TODO: the mesh.
class CreateSector : public engine::Behaviour {
public:
    void Create(float radius, float angle) {}
};

}  // namespace Tavrin
