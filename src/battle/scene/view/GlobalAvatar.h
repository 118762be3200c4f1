#pragma once

#include "engine/scene/Behaviour.h"

namespace Tavrin {

// Carries the lasting effects that fallen units leave behind.
// TODO: the carrier unit and the effects.
class GlobalAvatar : public engine::Behaviour {
public:
    static void Create() {}
    static void Destroy() {}
};

}  // namespace Tavrin
