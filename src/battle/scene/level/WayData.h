#pragma once

#include "battle/units/BattleEnums.h"
#include "engine/Math.h"

namespace Tavrin {

// One of the three lanes: a grid of points in the world. Columns and rows count from 1, from the player's end
// and from the bottom. A point's z is its place in the draw order.
class WayData {
public:
    static constexpr int xSlots = 60;
    static constexpr int ySlots = 20;
    static constexpr float xLength = 23.5f;
    static constexpr float yLength = 3.0f;
    static constexpr float lengthScaler = kBattleDistancePerUnit;
    // The top lane is shorter: it begins at this column and ends as many short of the last.
    static constexpr int way3ValidStartSlot = 6;
    static constexpr int kShortLane = 3;
    static constexpr int kTopRow = 19;

    explicit WayData(int wayId);

    // Zero outside the grid.
    engine::Vec3 getPoint(int column, int row) const;
    bool isInWay(engine::Vec3 point) const;
    // The y and z of a random row near the middle.
    engine::Vec2 getRandomYZ() const;
    // Keeps to the rows near the middle.
    engine::Vec3 getNearestPoint(engine::Vec3 point) const;

    engine::Vec3 left() const { return getPoint(1, 1); }
    engine::Vec3 right() const { return getPoint(xSlots, 1); }
    engine::Vec3 leftTop() const { return getPoint(1, kTopRow); }
    engine::Vec3 rightTop() const { return getPoint(xSlots, kTopRow); }
    engine::Vec3 leftMiddle() const { return getPoint(1, kMiddleRow); }
    engine::Vec3 rightMiddle() const { return getPoint(xSlots, kMiddleRow); }
    // The lower corners.
    engine::Vec3 Orgin() const { return orgin_; }
    engine::Vec3 OrginEnd() const { return orgin_ + engine::Vec3(xLength, 0, 0); }

    // False once the lane's home building has fallen.
    bool Enabled = true;

private:
    static constexpr int kMiddleRow = 11;

    int wayId_;
    engine::Vec3 orgin_;
};

}  // namespace Tavrin
