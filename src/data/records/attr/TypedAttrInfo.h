#pragma once

#include <string>

#include "data/records/attr/AttrInfo.h"

namespace Tavrin {

// An attribute row that also names an attack type and a defence type.
class TypedAttrInfo : public AttrInfo {
public:
    virtual EAttackType AttackType() const = 0;
    EDefenseType DefenseType() const { return static_cast<EDefenseType>(getIntVal("defType")); }

    // Empty for `none`, and until the app root has filled its maps after sign-in.
    std::string AttackIcon() const;
    std::string AttackTypeTips() const;
    std::string DefenseIcon() const;
    std::string DefenseTypeTips() const;
};

}  // namespace Tavrin
