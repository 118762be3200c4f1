#pragma once

#include "base/EnumNames.h"
#include "base/Lifetime.h"

namespace Tavrin {

// One behaviour of a unit's AI.
// TODO: conditions, actions, and entering and leaving.
class AIBase : public base::Tracked {
public:
    BASE_NESTED_ENUM(eAIType, start, idle, combat, tavrinCombat, pveCombat, foolCombat, sneerCombat,
                     cautiousCombat, changeSpirit, totem, move, follow, patrol, goal, retreat,
                     heroCombatAndMove, changeFiveElement, init, end);

    virtual ~AIBase() = default;
};

}  // namespace Tavrin
