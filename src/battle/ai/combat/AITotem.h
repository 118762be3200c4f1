#pragma once

#include <string>
#include <vector>

#include "battle/ai/AIBase.h"
#include "battle/ai/combat/WoodenTime.h"

namespace Tavrin {

// A summoned unit that stays put and casts its skills at its master. It keeps its own cooldown timers, which
// stand still while it casts and rests. It has no actions, so it must be its unit's default behaviour.
class AITotem : public AIBase {
public:
    AITotem() : AIBase(eAIType::totem) {}

    bool SetAIData() override;

private:
    struct AITotemSkillCDData {
        std::string skillName;
        float cdTime = 0;
        float SkillRange = 0;
        size_t index = 0;
        int skillPrior = -1;
        float cdTimer = 0;
        bool ready = false;
    };

    void PostEnter() override;
    void UpdateRunState() override;

    // Null unless the unit was summoned. A summoner claims its unit only after the unit's set-up.
    AvatarBase* Master() const;
    void CountDownSkills();
    void CheckToUseSkill(AvatarBase& master);

    std::vector<AITotemSkillCDData> skillDataCD_;
    WoodenTime rest_;
};

}  // namespace Tavrin
