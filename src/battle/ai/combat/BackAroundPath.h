#pragma once

#include <vector>

#include "engine/Math.h"

namespace Tavrin {

class AIWalker;
class AvatarBase;

// A path that sweeps round a target, just outside skill range, and ends behind it.
class BackAroundPath {
public:
    // The last point lies `share` of the range behind the target. `side` is -1 or +1.
    void Plan(const AvatarBase& unit, const AvatarBase& target, float skillRange, float share, float side);
    void Clear() { moveStepPosList_.clear(); }
    // Moves on to the next point when it is time to; past the last one it follows the target. A unit that is
    // `inReach` does not walk.
    void Follow(AIWalker& walker, const AvatarBase& target, bool inReach);

    const std::vector<engine::Vec3>& Points() const { return moveStepPosList_; }

private:
    std::vector<engine::Vec3> moveStepPosList_;
    size_t moveStepIdx_ = 0;
};

}  // namespace Tavrin
