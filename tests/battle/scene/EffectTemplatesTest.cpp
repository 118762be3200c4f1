/*
 * Plays effect templates from the resources and checks which of them clean up after themselves.
 * The first test starts each template under the effect folder at once and compares the names of
 * the survivors with a fixed list, so a new lasting effect must be added there. The second follows
 * one effect whose holder must vanish with it.
 */
#include <gmock/gmock.h>

#include "battle/scene/effects/Effect2dBehaviour.h"
#include "engine/EngineTest.h"
#include "engine/resources/Resources.h"

namespace Tavrin {
namespace {

using engine::Resources;
using EffectTemplatesTest = engine::EngineTest;

// Nothing else removes the effect of a birth, of a lane or of a missile's strike.
TEST_F(EffectTemplatesTest, AllPlayAndOnlyTheLastingOnesStay) {
    std::vector<engine::Ref<engine::SceneObject>> effects;
    for (const std::string& path : Resources::TemplatePaths()) {
        if (path.starts_with("Prefab/Effect/"))
            effects.push_back(engine::Instantiate(Resources::LoadTemplate(path)));
    }
    // An effect that ends by itself has to be gone within these 3 seconds; a longer one would show
    // up among the lasting ones.
    Pass(3);

    std::vector<std::string> left;
    for (const auto& effect : effects) {
        // Whatever follows the first "(" in a copy's name is cut off; a name without one is kept
        // whole.
        if (effect) left.push_back(effect->Name().substr(0, effect->Name().find('(')));
    }
    EXPECT_THAT(left, testing::UnorderedElementsAre("buff_attack", "buff_defence", "buff_haste", "poison",
                                                    "burn", "slow", "Flame", "coma", "sleep", "fear", "crazy",
                                                    "rebel", "taunt", "still"));
}

TEST_F(EffectTemplatesTest, AnEffectThatRemovesItselfTakesItsHolderAlong) {
    const auto building = engine::SceneObject::Create("building");
    const auto blast = engine::Instantiate(Resources::LoadTemplate("Prefab/Effect/bomb"));
    blast->GetOrAddComponent<Effect2dBehaviour>()->Init(*building, {1, 2, 0}, "", "", 0, false, false);
    // `Init` has put the effect under a holder of its own. The reference is taken now, because the
    // effect can't be asked for its parent once it is gone.
    const engine::Ref<engine::SceneObject> holder = blast->Parent();
    ASSERT_TRUE(holder);
    Pass(2);
    EXPECT_FALSE(holder);
}

}  // namespace
}  // namespace Tavrin
