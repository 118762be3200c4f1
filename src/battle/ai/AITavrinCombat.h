#pragma once

#include "battle/ai/AIBase.h"

namespace Tavrin {

// The combat behaviour of lane battles.
// TODO: choose targets and skills.
class AITavrinCombat : public AIBase {
public:
    bool DefaultSkillOnly = false;
};

}  // namespace Tavrin
