#pragma once

#include "engine/scene/Behaviour.h"

namespace Tavrin {

// A skill's sound object.
// TODO: playing the clips, and going back to the pool.
class SkillSoundBehaviour : public engine::Behaviour {
public:
    void DeleteThis() {}
};

}  // namespace Tavrin
