#pragma once

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"

namespace Tavrin {

// The sounds, effects and templates that come with a unit's model.
class AvatarResAssist : public engine::Behaviour {
public:
    // Arms the blade's animation, and starts the wait for the bow's flash.
    void SetSFXActive(bool active);
    void PlayDeadAudioClip();
    // The object in the field of that name ("arrow", "sfxPrefab"...), or null.
    engine::SceneObject* FindTemplate(const std::string& fieldName) const;

    void Describe(engine::Fields& fields) override;

    engine::Ref<engine::SceneObject> arrow;
    engine::Ref<engine::SceneObject> arrow_Line;
    // The blade, which carries a PlayAnimTriggerBySkeletonEvent.
    engine::Ref<engine::SceneObject> dao;
    // The bow's flash, where it shows, and how long after the draw.
    engine::Ref<engine::SceneObject> sfxPrefab;
    engine::Ref<engine::SceneObject> sfxParent;
    float delayTime = 0;
    engine::AudioClip deadClip;

protected:
    void OnUpdate() override;

private:
    void PlayBowFlash(float timeScale);

    float delayDuration_ = 0;
};

}  // namespace Tavrin
