#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/scene/Behaviour.h"

namespace Tavrin {

// Moves its object along a line of points at a steady speed.
class MovePath : public engine::Behaviour {
public:
    // The points are local positions.
    void startMove(std::vector<engine::Vec3> points);
    // Jumps to the last point of a move that is under way.
    void endMove();

    void Describe(engine::Fields& fields) override;

    float duration = 1;

protected:
    void OnUpdate() override;

private:
    std::vector<engine::Vec3> m_points_;
    // How far along the line each point lies.
    std::vector<float> m_pointsDistance_;
    float m_timer_ = 0;
};

// Spins its object about its own up axis.
class Orbit : public engine::Behaviour {
public:
    bool UpdateParabola();

    void Describe(engine::Fields& fields) override;

    // Degrees a second.
    float m_RadiusSpeed = 30;

protected:
    void OnUpdate() override { UpdateParabola(); }
};

}  // namespace Tavrin
