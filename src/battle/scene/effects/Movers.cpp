/*
 * Two behaviours that move their object by the time each frame takes. MovePath turns its points
 * into running distances once, in startMove, and each update then finds the stretch that holds the
 * distance covered so far. Its m_timer_ counts down, and at 0 the move is over. Orbit adds a turn
 * every frame and has no end.
 */
#include "battle/scene/effects/Movers.h"

#include <algorithm>

#include "engine/resources/Fields.h"
#include "engine/time/Time.h"

namespace Tavrin {

ENGINE_COMPONENT(MovePath);
ENGINE_COMPONENT(Orbit);

void MovePath::Describe(engine::Fields& fields) {
    fields("duration", duration);
}

void MovePath::startMove(std::vector<engine::Vec3> points) {
    // An empty line leaves a move that is under way untouched, and keeps back() valid while the
    // timer runs.
    if (points.empty()) return;
    m_points_ = std::move(points);
    m_timer_ = duration;
    m_pointsDistance_ = {0};
    for (size_t i = 1; i < m_points_.size(); ++i) {
        m_pointsDistance_.push_back(m_pointsDistance_.back() +
                                    engine::Distance(m_points_[i - 1], m_points_[i]));
    }
    Node().SetLocalPosition(m_points_.front());
}

void MovePath::endMove() {
    if (std::exchange(m_timer_, 0) > 0) Node().SetLocalPosition(m_points_.back());
}

void MovePath::OnUpdate() {
    if (m_timer_ <= 0) return;
    m_timer_ = std::max(m_timer_ - engine::Time::Delta(), 0.0f);
    // With points at 0, 2 and 10 along the line and a duration of 4, one second covers 10 * 1 / 4
    // = 2.5. The search from the end stops at the stretch from 2 to 10, with a share of 0.5 / 8 =
    // 0.0625.
    const float covered = m_pointsDistance_.back() * (duration - m_timer_) / duration;

    for (size_t to = m_points_.size() - 1; to > 0; --to) {
        if (m_pointsDistance_[to - 1] >= covered) continue;
        const float share = engine::InverseLerp(m_pointsDistance_[to - 1], m_pointsDistance_[to], covered);
        return Node().SetLocalPosition(engine::Lerp(m_points_[to - 1], m_points_[to], share));
    }
}

void Orbit::Describe(engine::Fields& fields) {
    fields("m_RadiusSpeed", m_RadiusSpeed);
}

bool Orbit::UpdateParabola() {
    Node().Rotate({0, m_RadiusSpeed * engine::Time::Delta(), 0});
    return true;
}

}  // namespace Tavrin
