#pragma once

#include "engine/scene/Behaviour.h"

namespace Tavrin {

// A unit's shadow.
// TODO: the shadow.
class ShadowBehaviour : public engine::Behaviour {};

}  // namespace Tavrin
