#pragma once

#include "engine/scene/Behaviour.h"

namespace Tavrin {

// Draws a monster's view cone.
// TODO: the cone.
class AvatarViewBehaviour : public engine::Behaviour {
public:
    bool showView = false;
};

}  // namespace Tavrin
