#pragma once

#include <string>

#include "battle/units/AvatarRef.h"
#include "battle/units/BattleEnums.h"
#include "data/records/skill/SkillEnums.h"
#include "engine/Math.h"

namespace Tavrin {

// One change of an attribute, as the global event `attrchanged` tells it to the battle screens.
struct AttributeChangedInfo {
    // Clears all but the text, the damage type and the unit.
    void Init() { *this = {.expreText = expreText, .damageType = damageType, .pAvatar = pAvatar}; }

    bool IsPlayer = false;
    float Max = 0;
    float Current = 0;
    float Delta = 0;
    std::string expreText;  // The change as a whole number, or empty when it is not to be shown.
    eDamageType damageType = eDamageType::normal;
    eAttributeChangeType Type = eAttributeChangeType::damage_Normal;
    engine::Vec3 Pos{0, 0, 0};
    std::string Key;
    AvatarPtr pAvatar;
};

}  // namespace Tavrin
