#pragma once

#include <string_view>
#include <vector>

#include "battle/units/AvatarRef.h"
#include "battle/units/effects/SkillEffectObject.h"

namespace Tavrin {

// Paces the steps in which an effect brings servants to its owner, holding the effect until the last step,
// and knows how to bind a unit as such a servant. It makes no units itself.
class SEAssistSummon : public skillEffectAssistBase {
public:
    struct Step {
        // The servant's row in the NPC configuration.
        int id = 0;
        // Seconds until the next step.
        float gap = 0;
        // Above 0, the share of its master's attributes that the servant gets.
        float attrCoeff = 0;
        bool followsFiveElement = false;
        bool inheritFaction = false;
    };

    struct Plan {
        std::vector<Step> steps;
        // The most servants kept; the oldest goes first.
        int totalCount = 0;
        bool canKillWhileMasterAvatarSpiritChange = false;
        // Otherwise they stand evenly on the circle, starting `forwarddeg` from the master's front.
        bool randomPos = false;
        float radius = 0;
        float forwarddeg = 0;
    };

    // The maker keeps it and adds it to the effect's assists; it takes itself off when it is done.
    SEAssistSummon(SkillEffectBase& effect, Plan plan);

    void Update() override;
    void SetUpServant(AvatarBase& servant, int stepIndex) const;

    // False for the attributes that a servant has of its own.
    static bool isSummonAvatarInheritValueKey(std::string_view key);

private:
    void InheritAttributes(AvatarBase& servant, const Step& step) const;
    void Place(AvatarBase& servant, int stepIndex) const;

    SkillEffectBase& effect_;
    Plan plan_;
    AvatarRef ownerAvatar_;
    size_t nextStep_ = 0;
    float delTime_ = 0;
    bool running_ = true;
};

}  // namespace Tavrin
