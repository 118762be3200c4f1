/*
 * Computes the geometry of one lane from its number alone. The constructor fixes the lower left
 * corner, and getPoint turns a column and row into the centre of a cell. The other lookups build
 * on these two.
 */
#include "battle/scene/level/WayData.h"

#include <cmath>

#include "engine/time/Random.h"

namespace Tavrin {
namespace {

constexpr float kCellWidth = WayData::xLength / WayData::xSlots;
constexpr float kCellHeight = WayData::yLength / WayData::ySlots;
constexpr float kDepthPerRow = 0.5f;
constexpr int kDepthPerLane = 20;
// Lanes are stacked so that this lane number would begin at y = -1.
constexpr float kLevelLane = 2.325f;
// Units keep to these rows, clear of the lane's edges.
constexpr int kFirstWalkRow = 6;
constexpr int kLastWalkRow = 14;

// The first of `first` to `last` with the least distance.
template <class DistanceOf>
int Nearest(int first, int last, DistanceOf distanceOf) {
    int best = first;
    for (int slot = first + 1; slot <= last; ++slot) {
        if (distanceOf(slot) < distanceOf(best)) best = slot;
    }
    return best;
}

}  // namespace

WayData::WayData(int wayId)
    : wayId_(wayId), orgin_(-xLength / 2, (wayId - kLevelLane) * yLength - 1, wayId + 1) {}

engine::Vec3 WayData::getPoint(int column, int row) const {
    if (column < 1 || column > xSlots || row < 1 || row > ySlots) return engine::kZero;
    // Depth grows with the row, and the step between lanes exceeds the span of a lane's rows, so
    // lanes never mix in the draw order: lane 1 runs from 22.5 to 32 and lane 2 starts at 43.5.
    return orgin_ + engine::Vec3((column - 1) * kCellWidth + kCellWidth / 2,
                                 (row - 1) * kCellHeight + kCellHeight / 2,
                                 row * kDepthPerRow + wayId_ * kDepthPerLane);
}

bool WayData::isInWay(engine::Vec3 point) const {
    const bool isShort = wayId_ == kShortLane;
    const float minX = isShort ? getPoint(way3ValidStartSlot, 1).x : orgin_.x;
    const float maxX = isShort ? getPoint(xSlots - way3ValidStartSlot, 1).x : orgin_.x + xLength;
    return point.x >= minX && point.x <= maxX && point.y >= orgin_.y && point.y <= orgin_.y + yLength;
}

engine::Vec2 WayData::getRandomYZ() const {
    const int row = engine::Random::Range(kFirstWalkRow, kLastWalkRow);
    return {orgin_.y + row * kCellHeight, getPoint(1, row).z};
}

engine::Vec3 WayData::getNearestPoint(engine::Vec3 point) const {
    // Row and column can be searched separately because y depends only on the row and x only on
    // the column. A point above the lane ends up in row 14, and a tie goes to the lower number.
    const int row = Nearest(kFirstWalkRow, kLastWalkRow,
                            [&](int slot) { return std::abs(getPoint(1, slot).y - point.y); });
    const int column = Nearest(1, xSlots, [&](int slot) { return std::abs(getPoint(slot, 1).x - point.x); });
    return getPoint(column, row);
}

}  // namespace Tavrin
