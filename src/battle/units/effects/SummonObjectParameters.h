#pragma once

#include <memory>

#include "battle/units/AvatarRef.h"
#include "battle/units/skills/SkillTypes.h"
#include "engine/Math.h"
#include "engine/scene/Ref.h"

namespace Tavrin {

class SkillInfo;
class SummonObjectInfo;

// What a projectile starts with. Each request for one takes a copy, so it keeps the values of that moment.
struct SummonObjectParameters {
    engine::Ref<engine::SceneObject> ownerEffectdirectCastTrans;
    engine::Vec3 ownerEffectdirectCastPos{};
    bool onwerEffectIsPassiveSkillEffect = false;
    engine::Vec3 ownerEffectskillForward{};
    AvatarRef ownerEffectskillPerfectTargetRef;
    engine::Vec3 ownerEffectskillPerfectTargetPos{};
    std::shared_ptr<SummonObjectInfo> info;
    std::shared_ptr<SkillInfo> ownerSkilldata;
    SkillExrDataPtr skillExrData;

    // Objects still to make.
    int count = 0;
    // Degrees between neighbours of a fan.
    float baseAngle = 0;
    // Seconds between objects.
    float gapTime = 0;
    // Added to the caster's height.
    float offset = 0;
    // Half the width of the fan.
    float firstAngle = 0;
};

}  // namespace Tavrin
