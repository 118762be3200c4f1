#pragma once

#include "engine/scene/Behaviour.h"

namespace Tavrin {

// Shows a hero's stars on its model.
// TODO: show them.
class StarAutoActiveBehaviour : public engine::Behaviour {
public:
    void SetStars(int stars) {}
};

}  // namespace Tavrin
