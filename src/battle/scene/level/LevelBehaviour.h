#pragma once

#include "battle/scene/level/LevelEnums.h"
#include "engine/scene/Behaviour.h"

namespace Tavrin {

class DamageWarning;

// Drives a level's scene.
// TODO: starting the level, and the warning areas.
class LevelBehaviour : public engine::Behaviour {
public:
    void RefreshWarningArea(DamageWarning* area) {}
    void RemoveWarningArea(DamageWarning* area) {}

    eLevelType LevelType = eLevelType::Invalid;
};

}  // namespace Tavrin
