/*
 * Answers questions of distance, overlap and chance for the battle scene, and picks random
 * positions. Flat points are lifted onto the ground plane by OnGround, and the edge tests rest on
 * Project and on the nearest point of a segment. Random results come from numbered PvPRandom
 * streams, one each for chance, placement and patrol, so the number and order of draws affect
 * later results from the same stream.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/scene/level/PvPRandom.h"
#include "core/util/Utility.h"
#include "engine/physics/Navigation.h"

namespace Tavrin {
namespace {

using engine::Dot;
using engine::Length;
using engine::Normalized;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;

constexpr float kTableUnitsPerWorldUnit = 425.5f;
constexpr float kWalkableSearchRadius = 50;
constexpr int kChanceStream = 8;
constexpr int kPlacementStream = 10;
constexpr int kPatrolStream = 12;
constexpr int kPercent = 100;
constexpr int kCertainRate = 10000;

Vec3 OnGround(Vec2 point) {
    // The second flat coordinate becomes z, and the height is 0.
    return {point.x, 0, point.y};
}

Vec3 Project(Vec3 vector, Vec3 axis) {
    // denorm_min is the smallest positive float, so only a square of zero takes the first branch,
    // which avoids dividing by zero.
    const float square = Dot(axis, axis);
    return square < std::numeric_limits<float>::denorm_min() ? engine::kZero
                                                             : axis * Dot(vector, axis) / square;
}

// Two draws between -reach and reach, x first.
Vec2 DrawPair(int stream, float reach) {
    PvPRandom& random = PvPRandomList::GetInst(stream);
    const float first = random.Range(-reach, reach);
    return {first, random.Range(-reach, reach)};
}

bool EdgeTouchesCircle(Vec3 start, Vec3 end, Vec3 centre, float radius) {
    return engine::Distance(Utility::GetClostPosAtLineToPos(start, end, centre), centre) <= radius;
}

// Whether an offset from a corner reaches along the edge without reaching its far end.
bool LiesAlong(Vec3 offset, Vec3 edge) {
    const Vec3 along = Project(offset, Normalized(edge));
    // The near end counts and the far end does not: on an edge of length 10, a reach of 0 passes
    // and 10 fails.
    return Length(along) < Length(edge) && Dot(edge, along) >= 0;
}

// The unit vectors along and across a rectangle.
std::pair<Vec3, Vec3> AxesOf(Vec3 forward) {
    const Vec3 along = Normalized(forward);
    // `forward` needs a horizontal part, because the cross product of two vertical vectors is zero
    // and gives no direction across.
    return {along, Normalized(engine::Cross(engine::kUp, along))};
}

}  // namespace

float Utility::Distance(Vec3 a, Vec3 b) {
    return std::abs(a.x - b.x) * kTableUnitsPerWorldUnit;
}

Vec3 Utility::CaculateAvatarAroundPos(Vec3 position, Quat rotation, Vec3 forward, float angle,
                                      float distance) {
    // The turn about the up axis is applied to `forward` first, then `rotation`. `forward` is not
    // normalized, so its length scales the distance.
    return position + rotation * Quat::AngleAxis(angle, engine::kUp) * forward * distance;
}

Vec3 Utility::CaculateAvatarAroundPos(Vec3 position, float distance) {
    return position + Normalized(OnGround(DrawPair(kPlacementStream, 1))) * distance;
}

Vec3 Utility::GetClostPosAtLineToPos(Vec3 start, Vec3 end, Vec3 point) {
    const Vec3 edge = end - start;
    const Vec3 along = Project(point - start, Normalized(edge));
    // For an edge from (0,0,0) to (10,0,0), the point (4,0,3) gives (4,0,0), x = -2 gives the
    // start and x = 12 gives the end. An edge of no length gives the start.
    if (Dot(edge, along) <= 0) return start;
    return Length(edge) <= Length(along) ? end : start + along;
}

bool Utility::IsCircleCrossToCircle(Vec2 centreA, float radiusA, Vec2 centreB, float radiusB) {
    return engine::Distance(centreA, centreB) <= radiusA + radiusB;
}

bool Utility::IsSectorCrossToCircle(Vec2 apex, Vec2 forward, float radius, float angle, Vec2 centre,
                                    float circleRadius) {
    // A cheap way out: a circle that misses the full disc cannot touch the sector cut from it.
    if (!IsCircleCrossToCircle(apex, radius, centre, circleRadius)) return false;
    const float half = angle / 2;
    if (engine::Angle(OnGround(forward), Normalized(OnGround(centre - apex))) < half) return true;

    const auto edgeTouches = [&](float turn) {
        const Vec3 edge = Quat::AngleAxis(turn, engine::kUp) * OnGround(forward);
        return EdgeTouchesCircle(OnGround(apex), OnGround(apex) + edge, OnGround(centre), circleRadius);
    };
    // A circle whose centre lies outside the angle can still reach over one of the two straight
    // sides.
    return edgeTouches(half) || edgeTouches(-half);
}

bool Utility::IsRectangleCrossToCircle(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4, Vec2 centre, float radius) {
    const auto touches = [&](Vec2 start, Vec2 end) {
        return EdgeTouchesCircle(OnGround(start), OnGround(end), OnGround(centre), radius);
    };
    // The corners must be given in order around the rectangle. The inside test is needed because a
    // small circle in the middle touches no edge.
    return PointInRectangle(p1, p2, p3, p4, centre) || touches(p1, p2) || touches(p2, p3) ||
           touches(p3, p4) || touches(p4, p1);
}

bool Utility::PointInRectangle(Vec2 p1, Vec2 p2, Vec2 p3, Vec2, Vec2 point) {
    // p2 is the origin, and the edges to p3 and p1 span the rectangle, so the fourth corner is not
    // needed.
    const Vec3 offset = OnGround(point - p2);
    return LiesAlong(offset, OnGround(p3 - p2)) && LiesAlong(offset, OnGround(p1 - p2));
}

bool Utility::PointInRectangle(Vec3 centre, Vec3 forward, float length, float width, Vec3 point) {
    const auto [along, across] = AxesOf(forward);
    // `length` runs along `forward` and `width` across it, both measured through the centre.
    // Points on the border are outside.
    return Length(Project(point - centre, along)) < length / 2 &&
           Length(Project(point - centre, across)) < width / 2;
}

Vec3 Utility::GetRandomPosInRectangle(Vec3 centre, Vec3 forward, float length, float width, Vec3 last) {
    const auto [along, across] = AxesOf(forward);
    const Vec2 draw = DrawPair(kPatrolStream, 0.5f);
    const Vec3 candidate = centre + along * (draw.x * length) + across * (draw.y * width);
    if (engine::Distance(candidate, last) >= width / 4) return candidate;

    // Too short a walk: go half way to the farthest corner instead. The first listed wins a tie.
    const Vec3 front = along * length / 2.0f;
    const Vec3 side = across * width / 2.0f;
    const Vec3 corner = std::ranges::max(
        {centre - front - side, centre - front + side, centre + front - side, centre + front + side}, {},
        [&](Vec3 point) { return engine::Distance(point, last); });
    // The farthest corner is at least half a diagonal away from `last`, so half the way there is
    // at least a quarter of the diagonal and thus no shorter than width / 4.
    return (last + corner) / 2.0f;
}

Vec3 Utility::GetRandomPosInCircle(Vec3 centre, Vec3 last, float radius) {
    const Vec3 candidate = centre + OnGround(DrawPair(kPatrolStream, 1)) * radius;
    const float shortestWalk = radius / 6;
    if (engine::Distance(candidate, last) >= shortestWalk) return candidate;
    // Too short a walk is made longer, or leads to the centre when that is far enough.
    if (engine::Distance(last, centre) >= shortestWalk) return centre;
    // Here `last` is within radius / 6 of the centre, so a step of that length ends within radius
    // / 3 of it.
    return last + Normalized(candidate - last) * shortestWalk;
}

Vec3 Utility::GetClosePos(Vec3 point) {
    // With nothing walkable inside the search radius, the point comes back unchanged.
    return engine::NavArea::NearestWalkable(point, kWalkableSearchRadius).value_or(point);
}

float Utility::Lerp(float start, float end, float t) {
    // clamp needs its lower bound first, hence min and max: from 10 to 0, t = 0.25 gives 7.5 and t
    // = 2 gives 0.
    return std::clamp(start + (end - start) * t, std::min(start, end), std::max(start, end));
}

bool Utility::RollFloat(float rate) {
    // Certain results make no draw and leave the stream where it was.
    if (rate <= 0 || rate >= 1) return rate >= 1;
    // The draw is a whole number, so a part of a percent counts as a full one: 0.125 becomes 12.5,
    // and the draws 0 to 12 succeed.
    return rate * kPercent > static_cast<float>(PvPRandomList::GetInst(kChanceStream).Range(0, kPercent));
}

bool Utility::RollInt(int rate) {
    if (rate <= 0 || rate >= kCertainRate) return rate >= kCertainRate;
    // The rate is in ten-thousandths: with 2500, the draws 0 to 2499 succeed.
    return PvPRandomList::GetInst(kChanceStream).Range(0, kCertainRate) < rate;
}

}  // namespace Tavrin
