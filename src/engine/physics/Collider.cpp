/*
 * Works out the world volume of box and sphere colliders and tests rays and other volumes against
 * it. Enabled colliders join the running list, which Contacts walks to find volumes that overlap.
 * Raycast normalises the direction and leaves the test to the shape's Meets, which takes its
 * volume afresh from the node's current pose.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <glm/common.hpp>

#include "engine/physics/Contacts.h"
#include "engine/resources/Fields.h"
#include "engine/scene/RunningList.h"

namespace engine {

ENGINE_COMPONENT(BoxCollider);
ENGINE_COMPONENT(SphereCollider);

bool Volume::Overlaps(const Volume& other) const {
    // The gap is the space between the boxes on each axis, or zero where they overlap on it, and
    // the radii must bridge its length. Two spheres of radius 1 with centres 2 apart just touch: 4
    // <= 4. Two plain boxes have no reach, so every gap must be zero.
    const Vec3 gap = glm::max(glm::abs(center - other.center) - halfSize - other.halfSize, kZero);
    const float reach = radius + other.radius;
    return SqrLength(gap) <= reach * reach;
}

bool Collider::Raycast(const Ray& ray, float maxDistance) const {
    // With unit length, distances along the ray are world distances and can be compared with
    // maxDistance.
    return IsActiveAndEnabled() && Meets({ray.origin, Normalized(ray.direction)}, maxDistance);
}

void Collider::Describe(Fields& fields) {
    fields("center", center);
    fields("isTrigger", isTrigger);
}

void Collider::OnEnable() {
    RunningList<Collider>::Join(this);
    // Ensures that something looks for contacts once there is a collider.
    Contacts::Watch();
}

void Collider::OnDisable() {
    RunningList<Collider>::Leave(this);
}

Volume BoxCollider::WorldVolume() const {
    Vec3 extent = kZero;
    // Each matrix column is a box edge in the world, and the absolute parts add up to the upright
    // box around it. A unit box turned 45 degrees about z spans 0.707 + 0.707 = 1.414 in x and y.
    for (const int axis : {0, 1, 2}) extent += glm::abs(Vec3(Node().WorldMatrix()[axis]) * size[axis]);
    return {.center = Node().TransformPoint(center), .halfSize = extent * 0.5f};
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", size);
}

// Narrows the stretch of the ray that lies between each pair of faces. A box may have no depth at all.
bool BoxCollider::Meets(const Ray& ray, float maxDistance) const {
    const Volume box = WorldVolume();
    const Vec3 toCenter = box.center - ray.origin;
    // Starting at 0 ignores what lies behind the origin, and a ray that starts inside the box
    // counts as meeting it.
    float enter = 0;
    float leave = maxDistance;
    for (const int axis : {0, 1, 2}) {
        // A ray parallel to the faces never crosses them, and dividing by zero would fail; it
        // either runs between them or misses.
        if (ray.direction[axis] == 0) {
            if (std::abs(toCenter[axis]) > box.halfSize[axis]) return false;
            continue;
        }
        const float middle = toCenter[axis] / ray.direction[axis];
        const float half = box.halfSize[axis] / std::abs(ray.direction[axis]);
        enter = std::max(enter, middle - half);
        leave = std::min(leave, middle + half);
    }
    // With the centre 5 ahead and a half size of 1, the stretch is 4 to 6, so a maxDistance of 3
    // misses. Equality must count, or a box without depth could not be met.
    return enter <= leave;
}

Volume SphereCollider::WorldVolume() const {
    const Vec3 scale = glm::abs(Node().WorldScale());
    // The largest scale keeps the shape a sphere: radius 0.5 under a scale of 1, 2, 3 becomes 1.5.
    // The absolute value keeps a mirrored node's radius from turning negative.
    return {.center = Node().TransformPoint(center),
            .radius = radius * std::max({scale.x, scale.y, scale.z})};
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius);
}

bool SphereCollider::Meets(const Ray& ray, float maxDistance) const {
    const Volume sphere = WorldVolume();
    // The point of the ray nearest the centre, held between the origin and maxDistance. With the
    // centre 5 ahead, radius 1 and maxDistance 4.5, it lies at 4.5, which is 0.5 from the centre,
    // so the ray meets the sphere.
    const float nearest =
        std::min(std::max(Dot(sphere.center - ray.origin, ray.direction), 0.0f), maxDistance);
    return Distance(ray.origin + ray.direction * nearest, sphere.center) <= sphere.radius;
}

}  // namespace engine
