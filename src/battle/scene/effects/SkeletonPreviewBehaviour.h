#pragma once

#include "engine/scene/Behaviour.h"

namespace Tavrin {

// Lets a tool try an effect on the skeleton of its object. In the game it removes that object as it wakes.
class SkeletonPreviewBehaviour : public engine::Behaviour {
public:
    // The preview's step, in real time.
    void DoTick();
    // Shows the effect, and plays the skeleton's own animation once.
    void PlayPreview();

    void Describe(engine::Fields& fields) override;

    engine::Ref<engine::SceneObject> AnimEffect;

protected:
    void OnWake() override { engine::DestroyImmediate(&Node()); }

private:
    float m_lastTime_ = 0;
};

}  // namespace Tavrin
