#pragma once

#include "base/EnumNames.h"
#include "engine/scene/Behaviour.h"

namespace Tavrin {

// The shape of a warning area on the ground, at its object's position and along its forward axis. A point on
// the edge is outside.
class DamageWarning : public engine::Behaviour {
public:
    using Vec3 = engine::Vec3;

    BASE_NESTED_ENUM(WarningTYpe, Circle, Rectangle, Sector);

    bool IsAvatarInWarningArea(Vec3 avatarPos) const;

    static bool PointInCircle(Vec3 orignPos, float radius, Vec3 pos);
    // The rectangle begins `offset` ahead of the origin, and reaches to any height.
    static bool PointInRectangle(Vec3 orignPos, Vec3 orignForward, float length, float width, Vec3 pos,
                                 float offset);
    static bool PointInSector(Vec3 orignPos, Vec3 orignForward, float radius, float angle, Vec3 pos);

    void Describe(engine::Fields& fields) override;

    WarningTYpe warningTYpe = WarningTYpe::Circle;
    float diameter = 0;
    // The fan's whole opening, in degrees.
    float angle = 0;
    float width = 0;
    float length = 0;
};

}  // namespace Tavrin
