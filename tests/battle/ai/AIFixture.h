#pragma once

#include "battle/ai/ComponentAI.h"
#include "battle/units/components/ComponentEvent.h"
#include "battle/units/components/MovementAgent.h"
#include "battle/units/skills/ComponentSkill.h"
#include "support/BattleFixture.h"

namespace Tavrin::test {

// A battlefield with the AI rows of the lanes (march, fight, guard) and a normal attack,
// "slash", that takes the caster's "atk" in hit points.
class AIFixture : public BattleFixture {
protected:
    using Type = AIBase::eAIType;
    using Names = std::vector<std::string>;

    void SetUp() override {
        BattleFixture::SetUp();
        AddRows("AI", R"([
            {"name": "march", "type": "goal", "isDefault": 1, "prior": 1},
            {"name": "fight", "type": "tavrinCombat", "prior": 2, "conds": "t=0_EnemyFoundDist<=0"},
            {"name": "guard", "type": "tavrinCombat", "isDefault": 1, "prior": 1}])");
        AddRow(
            "SkillEffect",
            {{"name", "cut"}, {"damage", "caster_atk"}, {"damageType", "stab"}, {"factionAssist", "enemy"}});
        AddRows("Skill", R"([{"name": "slash", "type": 1, "targetDist": "fx", "factionAssist": "enemy",
            "maxTargets": 1, "hitEffectNamesTarget": "cut", "beforeTime": 0.2, "afterTime": 0.2}])");
    }

    static ComponentAI& AI(const AvatarPtr& unit) { return *unit->GetAIComponent(); }
    // `start` while no behaviour is active.
    static Type Active(const AvatarPtr& unit) {
        return AI(unit).ActiveAI() ? AI(unit).ActiveAI()->AIType() : Type::start;
    }
    static float X(const AvatarPtr& unit) { return unit->position().x; }
    static void Evaluate(int times = 1) { Step(times * ComponentAI::tickRate); }

    // Steps until the condition holds; false when it does not within that many real seconds.
    template <class Condition>
    static bool Until(Condition holds, float seconds = 60) {
        for (float passed = 0; passed < seconds && !holds(); passed += kFrame) Step();
        return holds();
    }

    // A list that grows by the name of each skill that the unit casts.
    const Names& CastsOf(const AvatarPtr& unit) {
        Names& casts = casts_.emplace_back();
        unit->GetEventComponent()->AddListener<eLocalEvent::useSkill>(
            {this, [&casts](const std::string& name) { casts.push_back(name); }});
        return casts;
    }

private:
    std::deque<Names> casts_;
};

}  // namespace Tavrin::test
