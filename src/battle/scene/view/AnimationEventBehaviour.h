#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace Tavrin {

class AvatarBehaviour;

// Receives the events of a unit model's animator clips, by method name, and hands them to the unit's view.
// docs/battle-view.md lists the events and their arguments.
class AnimationEventBehaviour : public engine::Behaviour {
public:
    // True while a camera animation runs anywhere in the battle.
    static bool IsCamAnimPlaying();

    void Describe(engine::Fields& fields) override;

    engine::Ref<AvatarBehaviour> OwnerBehaviour;

private:
    // Calls the view's handler; a model without a view ignores its events.
    template <auto Handler, class... Args>
    void Pass(Args... args);

    void End();
    void Effect(const std::string& text);
    void SoundClip(const std::string& text);
    void Shake(const std::string& text);
    void Blur(const std::string& text);
    void CamAnimStart();
    void CamAnimEnd();
    void CurScene(float time);
    void ResumeScene();
    void SuDuLine();
    void DisableSuDuLine();
    void Ignore() {}
    void ShowScene(bool show) const;

    int curSceneCounter_ = 0;
};

}  // namespace Tavrin
