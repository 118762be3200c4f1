#pragma once

#include <memory>
#include <optional>

#include "battle/ai/AIBase.h"
#include "battle/ai/combat/ComboSkillBook.h"

namespace Tavrin {

class AIPVEStateEnter;

// A fighter with a personality, driven by a tree of states:
//
//     Enter -> Sluggish
//           -> Combat -> CombatMove -> TacticsCombatMove, BackAroundCombatMove, NormalCombatMove
//                     -> CombatSkill
//                     -> DoDge
//
// Personality is drawn from the engine's generator, and what peers must agree on from the battle's. The
// behaviour has no actions, so it must be its unit's default, or wait long before its first action check.
class AIPVECombat : public AIBase {
public:
    AIPVECombat() : AIBase(eAIType::pveCombat) {}

    static bool InProbability(float probability);

    bool SetAIData() override;
    bool Leave(bool bPassive) override;

    // Picks one of the nearest enemies. Picking the blackboard's enemy changes nothing.
    void RefreshEnemy(float dis);
    // Null until one is picked, and once it is destroyed. It lasts from one entry to the next.
    AvatarBase* targetAvatar() const { return target_.Get(); }
    bool HasLivingTarget() const;

    ComboSkillBook skillBook;
    std::optional<AIPveCombatSkillCDData> selectedCDData;

private:
    void PostEnter() override;
    void UpdateRunState() override;
    void ReSetAIState();

    AvatarRef target_;
    std::shared_ptr<AIPVEStateEnter> combatStateEnter_;
};

}  // namespace Tavrin
