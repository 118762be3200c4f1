#pragma once

#include <optional>

#include "base/EnumNames.h"
#include "engine/scene/Component.h"

namespace engine {

// A box of walkable ground around its object. Battlefields are flat, so boxes take the place of a mesh.
class NavArea final : public Component {
public:
    // The walkable point nearest to this one, if any is within the distance. A scene with no area has none.
    static std::optional<Vec3> NearestWalkable(Vec3 point, float maxDistance);

    void Describe(Fields& fields) override;

    Vec3 size = kOne;  // In world units, along the world's axes.

private:
    void OnEnable() override;
    void OnDisable() override;
};

BASE_ENUM(ObstacleAvoidance, None, Low, Medium, Good, High);

// Marks an object that walks the ground in three dimensions. Units go in straight lines and block each other
// by the battle's own rules, so this and NavObstacle only hold settings.
class NavAgent final : public Component {
public:
    void Describe(Fields& fields) override;

    ObstacleAvoidance obstacleAvoidance = ObstacleAvoidance::High;
};

// Marks an object that stands in the way.
class NavObstacle final : public Component {
public:
    void Describe(Fields& fields) override;

    bool carving = false;
    float height = 1;
    float radius = 0.5f;
};

}  // namespace engine
