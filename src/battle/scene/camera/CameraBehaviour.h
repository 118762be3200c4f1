#pragma once

#include "engine/scene/Behaviour.h"

namespace Tavrin {

// The battle camera.
// TODO: following its target, and the shared instance.
class CameraBehaviour : public engine::Behaviour {
public:
    // TODO: move to the new view.
    void SetCameraData(float fDist, float fHeightOffset, float fXDegree, float fYDegree, float fZDegree,
                       float fInterpSpeed) {}
    static CameraBehaviour* instance() { return nullptr; }

    engine::Ref<engine::SceneObject> TheTarget;
};

}  // namespace Tavrin
