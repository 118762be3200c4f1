/*
 * Supplies the AI's directions, turns, random draws and distance tests. The functions keep no
 * state of their own; the random ones advance the PvPRandom they are given, so peers stay in step
 * only if they make the same draws in the same order.
 */
#include "battle/ai/AIGeometry.h"

#include "battle/scene/level/PvPRandom.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/components/MovementAgent.h"
#include "battle/units/skills/ComponentSkill.h"
#include "core/util/Utility.h"

namespace Tavrin {
namespace {

// Peers must reach the same places, so this stays as rough as it is.
constexpr float kRoughPi = 3.14f;
constexpr float kNearestShareOfRange = 0.6f;

}  // namespace

engine::Vec3 Direction(const AvatarBase& from, const AvatarBase& to) {
    return engine::Normalized(to.position() - from.position());
}

engine::Vec3 Turned(engine::Vec3 vector, float degrees) {
    return engine::Quat::AngleAxis(degrees, engine::kUp) * vector;
}

// A length equal to the radius gives 1 * 180 / 3.14, about 57.3 degrees. The radius must not be
// zero.
float ArcDegrees(float length, float radius) {
    return length / radius * 180 / kRoughPi;
}

engine::Vec3 RandomDirection(PvPRandom& random) {
    const float x = random.Range(-1.0f, 1.0f);
    const float z = random.Range(-1.0f, 1.0f);
    return engine::Normalized({x, 0, z});
}

float RandomSide(PvPRandom& random) {
    // The draw is 0 or 1, which becomes 0 * 2 - 1 = -1 or 1 * 2 - 1 = 1.
    return random.Range(0, 2) * 2 - 1;
}

float RandomShareOfRange(PvPRandom& random) {
    return random.Range(kNearestShareOfRange, 1.0f);
}

bool NoticeMove(const AvatarBase& unit, engine::Vec3& lastSeen) {
    // Steps too small to count leave lastSeen alone, so a slow drift adds up until it is noticed.
    if (engine::Near(unit.position(), lastSeen)) return false;
    lastSeen = unit.position();
    return true;
}

float DistanceBetween(const AvatarBase& a, const AvatarBase& b) {
    return Utility::Distance(a.position(), b.position());
}

bool IsWithin(const AvatarBase& a, const AvatarBase& b, float range) {
    return ComponentSkill::IsTargetInPosRange(a.position(), b.position(), range);
}

bool StandsInTheWay(const AvatarBase& other, engine::Vec3 place, const AvatarBase& walker) {
    // The comparison is strict, so units that would just touch do not block each other.
    return Utility::Distance(other.position(), place) < other.Agent()->Radius() + walker.Agent()->Radius();
}

}  // namespace Tavrin
