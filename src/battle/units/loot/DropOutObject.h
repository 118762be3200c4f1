#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace Tavrin {

// The look of a dropped reward: it lies on the ground for a while, then vanishes with a pick-up effect. It
// grants nothing.
class DropOutObject : public engine::Behaviour {
public:
    void Describe(engine::Fields& fields) override;

    // "jinbi" (gold), "baoxiang" (a chest) or "suipian" (a fragment); any other vanishes silently.
    std::string itemType;
    // Seconds until it vanishes.
    float autoFlyDelayTimer = 4;

protected:
    void OnStart() override;

private:
    void SetToClosestNavMeshPos();
    void StopAvoidingObstacles();
    void Vanish();
};

}  // namespace Tavrin
