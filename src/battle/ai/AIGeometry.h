// Directions and places on the ground, as the behaviours reckon them. Angles are in degrees.
#pragma once

#include "engine/Math.h"

namespace Tavrin {

class AvatarBase;
class PvPRandom;

inline constexpr float kFullTurn = 360;
// The battle distance within which a walk to a point of the AI's choosing ends.
inline constexpr float kWalkNearDist = 20;
// The limit of a search that has none.
inline constexpr float kAnyEnemyDistance = 9999999;

// Zero when the two stand in one place.
engine::Vec3 Direction(const AvatarBase& from, const AvatarBase& to);
// About the up axis.
engine::Vec3 Turned(engine::Vec3 vector, float degrees);
// The angle that an arc of that length spans.
float ArcDegrees(float length, float radius);
// Draws x, then z.
engine::Vec3 RandomDirection(PvPRandom& random);
// -1 or +1.
float RandomSide(PvPRandom& random);
// The share of a skill's range at which a fighter likes to stand.
float RandomShareOfRange(PvPRandom& random);
// True, and remembers the new place, when the unit no longer stands at `lastSeen`.
bool NoticeMove(const AvatarBase& unit, engine::Vec3& lastSeen);

// These three go by battle distance.
float DistanceBetween(const AvatarBase& a, const AvatarBase& b);
bool IsWithin(const AvatarBase& a, const AvatarBase& b, float range);
// Whether `walker`, standing at the place, would overlap `other`.
bool StandsInTheWay(const AvatarBase& other, engine::Vec3 place, const AvatarBase& walker);

}  // namespace Tavrin
