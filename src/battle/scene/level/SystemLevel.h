#pragma once

#include "battle/scene/level/LevelComponentBase.h"
#include "battle/scene/level/LevelEnums.h"
#include "engine/Math.h"
#include "systems/SystemBase.h"

namespace Tavrin {

// The running level.
// TODO: only what its callers need so far is here.
class SystemLevel : public SystemBase {
public:
    void Init() {}    // TODO: the set-up after sign-in
    void Update() {}  // TODO: the level and wave timers
    bool IsInTown() const { return false; }
    bool IsInstanceLevel() const { return LevelComponentBase::ActiveComponent() != nullptr; }
    bool IsMonsterInstLevel() const { return false; }  // TODO: by the active component's type
    bool isWayEnabled(int wayId) const { return wayId >= 1 && wayId <= wayCount; }  // TODO: ask the lane
    engine::Vec2 GetRandomYZ(int wayId) const { return {0, 0}; }                    // TODO: ask the lane

    static constexpr int wayCount = 3;
    float pieceRate = 1;
    bool bPause = false;
    bool bIsEnding = false;
};

}  // namespace Tavrin
