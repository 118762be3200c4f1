#pragma once

#include "engine/scene/Behaviour.h"

namespace Tavrin {

// Gives its object's MeshRenderer the shape of a flat fan about the forward axis, and then removes itself.
class CreateSector : public engine::Behaviour {
public:
    // `angle` is the whole opening, in degrees.
    void Create(float radius, float angle);

protected:
    // Builds a small fan unless one was asked for.
    void OnStart() override;

private:
    bool created_ = false;
};

}  // namespace Tavrin
