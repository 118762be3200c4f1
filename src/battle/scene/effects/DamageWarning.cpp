/*
 * Tests whether a point lies inside a warning shape. IsAvatarInWarningArea picks one of three
 * static tests by warningTYpe and feeds it the node's present position and forward axis, so an
 * object that moves or turns is measured where it is now. The tests keep no state, and their
 * comparisons are strict, so a shape whose sizes are still 0 contains nothing.
 */
#include "battle/scene/effects/DamageWarning.h"

#include <cmath>

#include "engine/resources/Fields.h"

namespace Tavrin {

ENGINE_COMPONENT(DamageWarning);

void DamageWarning::Describe(engine::Fields& fields) {
    fields("warningTYpe", warningTYpe);
    fields("diameter", diameter);
    fields("angle", angle);
    fields("width", width);
    fields("length", length);
}

bool DamageWarning::IsAvatarInWarningArea(Vec3 avatarPos) const {
    const Vec3 origin = Node().Position();
    switch (warningTYpe) {
        case WarningTYpe::Circle: return PointInCircle(origin, diameter / 2, avatarPos);
        case WarningTYpe::Rectangle:
            return PointInRectangle(origin, Node().Forward(), length, width, avatarPos, 0);
        case WarningTYpe::Sector:
            return PointInSector(origin, Node().Forward(), diameter / 2, angle, avatarPos);
    }
    return false;
}

bool DamageWarning::PointInCircle(Vec3 orignPos, float radius, Vec3 pos) {
    return engine::Distance(orignPos, pos) < radius;
}

bool DamageWarning::PointInRectangle(Vec3 orignPos, Vec3 orignForward, float length, float width, Vec3 pos,
                                     float offset) {
    const Vec3 forward = engine::Normalized(orignForward);
    // The cross product with up gives a level axis, so height never counts sideways. Length 10 and
    // width 4 accept a point 9 ahead and 1.9 aside, and refuse one 2 aside.
    const Vec3 side = engine::Normalized(engine::Cross(engine::kUp, forward));
    const Vec3 toPoint = pos - (orignPos + forward * offset);
    const float ahead = engine::Dot(toPoint, forward);
    return ahead > 0 && ahead < length && std::abs(engine::Dot(toPoint, side)) < width / 2;
}

bool DamageWarning::PointInSector(Vec3 orignPos, Vec3 orignForward, float radius, float angle, Vec3 pos) {
    // The angle is measured from the middle line, hence the half: an opening of 90 accepts less
    // than 45 to either side.
    return engine::Angle(orignForward, pos - orignPos) < angle / 2 && PointInCircle(orignPos, radius, pos);
}

}  // namespace Tavrin
