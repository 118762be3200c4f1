/*
 * Finds the walkable point nearest to a given one among the boxes of the enabled NavArea
 * components, which join a running list in OnEnable and leave it in OnDisable. The other two
 * components only pass their settings to Fields.
 */
#include "engine/physics/Navigation.h"

#include <glm/common.hpp>

#include "engine/resources/Fields.h"
#include "engine/scene/RunningList.h"

namespace engine {

ENGINE_COMPONENT(NavArea);
ENGINE_COMPONENT(NavAgent);
ENGINE_COMPONENT(NavObstacle);

std::optional<Vec3> NavArea::NearestWalkable(Vec3 point, float maxDistance) {
    std::optional<Vec3> nearest;
    for (const NavArea* area : RunningList<NavArea>::All()) {
        const Vec3 center = area->Node().Position();
        const Vec3 candidate = glm::clamp(point, center - area->size * 0.5f, center + area->size * 0.5f);
        if (Distance(point, candidate) > maxDistance) continue;
        nearest = candidate;
        // Each hit lowers the limit, so the last one kept is the nearest: after a hit at 6, a box
        // at 8 is skipped.
        maxDistance = Distance(point, candidate);
    }
    return nearest;
}

void NavArea::Describe(Fields& fields) {
    fields("size", size);
}

void NavArea::OnEnable() {
    RunningList<NavArea>::Join(this);
}

void NavArea::OnDisable() {
    RunningList<NavArea>::Leave(this);
}

void NavAgent::Describe(Fields& fields) {
    fields("obstacleAvoidance", obstacleAvoidance);
}

void NavObstacle::Describe(Fields& fields) {
    fields("carving", carving);
    fields("height", height);
    fields("radius", radius);
}

}  // namespace engine
