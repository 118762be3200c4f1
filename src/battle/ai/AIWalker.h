#pragma once

#include "engine/Math.h"

namespace Tavrin {

class AIBase;
class AvatarBase;

// Walks a behaviour's unit to points of the behaviour's own choosing, and remembers a walk that was refused.
class AIWalker {
public:
    // The battle distance from a target within which units usually count as crowding it.
    static constexpr float kCrowdDistance = 10;

    explicit AIWalker(const AIBase& ai) : ai_(ai) {}

    void WalkTo(engine::Vec3 point);
    // Does nothing while the unit is hit-stunned or stands there already. True when it set out.
    bool WalkOnTo(engine::Vec3 point);
    bool HasReached(engine::Vec3 point) const;
    // Whether the last point was refused or has no path, so that another is needed.
    bool IsStuck() const;
    void ForgetFailure() { moveFailed_ = false; }

    // When one of the units within `crowdDistance` of the target stands on the point, stops and moves the
    // point round the target to a free place.
    void StepRoundOthers(engine::Vec3& point, const AvatarBase& target, float crowdDistance) const;

private:
    const AIBase& ai_;
    bool moveFailed_ = false;
};

}  // namespace Tavrin
