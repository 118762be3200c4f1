#pragma once

#include "engine/scene/Behaviour.h"

namespace Tavrin {

// The sounds, effects and templates that come with a unit's model.
// TODO: the resources.
class AvatarResAssist : public engine::Behaviour {
public:
    void PlayDeadAudioClip() {}
    void SetSFXActive(bool active) {}
    // The object in the field of that name ("arrow", "sfxPrefab"...), or null.
    engine::SceneObject* FindTemplate(const std::string& fieldName) const { return nullptr; }
};

}  // namespace Tavrin
