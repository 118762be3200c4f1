#pragma once

#include "battle/ai/combat/AISkillCombat.h"

namespace Tavrin {

// Has no target: casts its best ready skill straight ahead and, with "move" 1, walks forward between casts.
class AIFoolCombat : public AISkillCombat {
public:
    AIFoolCombat() : AISkillCombat(eAIType::foolCombat) {}

    bool SetAIData() override;

private:
    void PostEnter() override;
    void UpdateRunState() override;

    bool canMove_ = false;
};

}  // namespace Tavrin
