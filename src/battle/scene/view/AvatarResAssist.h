#pragma once

#include "engine/scene/Behaviour.h"

namespace Tavrin {

// The sounds, effects and templates that come with a unit's model.
// TODO: the resources.
class AvatarResAssist : public engine::Behaviour {
public:
    void PlayDeadAudioClip() {}
    void SetSFXActive(bool active) {}
};

}  // namespace Tavrin
