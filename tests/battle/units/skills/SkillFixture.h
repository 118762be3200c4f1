#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "battle/units/CacheManager.h"
#include "battle/units/components/ComponentEvent.h"
#include "battle/units/components/ComponentFaction.h"
#include "battle/units/components/ComponentState.h"
#include "battle/units/effects/SkillEffectBase.h"
#include "battle/units/skills/ComponentSkill.h"
#include "battle/units/skills/Skill.h"
#include "data/records/skill/SkillInfo.h"
#include "engine/render/MeshRenderer.h"
#include "support/BattleFixture.h"

namespace Tavrin::test {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A battlefield with short ways to write skill and effect rows, and to use them.
class SkillFixture : public BattleFixture {
protected:
    using Cells = std::initializer_list<base::Json::Member>;
    using State = SkillStateInfo::eState;

    static constexpr const char* kBare = R"({"prefab": "Test/bare"})";

    // By default an effect takes anyone.
    static void AddEffect(const std::string& name, Cells cells) {
        AddRow("SkillEffect", {{"name", name}, {"factionAssist", "self#friend#enemy"}}, cells);
    }

    // By default a skill is active, has no cooldown, and reaches one enemy anywhere on the lane.
    static void AddSkill(const std::string& name, Cells cells = {}) {
        AddRow("Skill",
               {{"name", name},
                {"type", 1},
                {"flag", 1},
                {"targetDist", "x"},
                {"useRange", 9000},
                {"maxTargets", 1},
                {"factionAssist", "enemy"},
                {"beforeTime", 0.1},
                {"afterTime", 0.1}},
               cells);
    }

    // Starts an effect as a hit of the caster would.
    static std::shared_ptr<SkillEffectBase> Apply(const std::string& name, const AvatarPtr& caster,
                                                  const AvatarPtr& target, SkillExrDataPtr extra = nullptr) {
        const auto effect = CacheManager::GetInstance().GetFreeSkillEffect(name);
        EffectCasterData casterData;
        casterData.RecordCaster(*caster);
        if (effect && effect->Initialize(casterData, false, std::move(extra))) {
            effect->Start(target.get(), false, true);
        }
        return effect;
    }

    // Lets a cast run from its start to its end.
    static bool Cast(const AvatarPtr& unit, const std::string& skill) {
        if (!Skills(unit).UseSkill(skill)) return false;
        Pass(0.3f);
        return true;
    }

    static ComponentSkill& Skills(const AvatarPtr& unit) { return *unit->GetSkillComponent(); }
    static float Atk(const AvatarPtr& unit) { return Attrs(unit).GetAttr("atk"); }
    static bool IsIn(const AvatarPtr& unit, State state) {
        return unit->GetStateComponent()->IsInSkillState(state);
    }
    // Lit up as a hit lights it.
    static bool Flashing(const AvatarPtr& unit) {
        const auto renderers = unit->Owner()->GetComponentsInChildren<engine::MeshRenderer>();
        return std::ranges::any_of(renderers, [](const auto& renderer) {
            return renderer->OwnMaterial().GetFloat(engine::property::kFlash, 1) > 1;
        });
    }
};

}  // namespace Tavrin::test
