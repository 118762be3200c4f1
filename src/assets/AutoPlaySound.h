#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"

namespace Tavrin {

// Plays a sound each time its object is shown, unless the player has switched sound off.
class AutoPlaySound : public engine::Behaviour {
public:
    engine::AudioClip clip;

    void Describe(engine::Fields& fields) override;

protected:
    void OnEnable() override;
};

}  // namespace Tavrin
