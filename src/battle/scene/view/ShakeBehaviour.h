#pragma once

#include "engine/scene/Behaviour.h"

namespace Tavrin {

// Shakes its object's rotation.
// TODO: the shake.
class ShakeBehaviour : public engine::Behaviour {};

}  // namespace Tavrin
