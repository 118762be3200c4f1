#pragma once

#include "battle/scene/level/LevelEnums.h"
#include "engine/scene/Behaviour.h"

namespace Tavrin {

// Drives a level's scene.
// TODO: starting the level, and the warning areas.
class LevelBehaviour : public engine::Behaviour {
public:
    eLevelType LevelType = eLevelType::Invalid;
};

}  // namespace Tavrin
