#pragma once

#include <memory>

namespace Tavrin {

class AvatarBehaviour;

// Grows or shrinks a unit's view over time. The view shares it from ScaleByStart until it has finished.
// TODO: the scaling.
class ScaleBehaviourAssist : public std::enable_shared_from_this<ScaleBehaviourAssist> {
public:
    void ScaleByStart(AvatarBehaviour* tarBeh, float fscale, float fTime) {}
    void ScaleByEnd() {}
    void DestroyThis() {}
};

}  // namespace Tavrin
