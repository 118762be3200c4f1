/*
 * Plays one whole fight: a hero walks up to a monster, strikes it with one skill until it dies,
 * and the health, the state and the messages of death and deletion are checked on the way.
 */
#include "battle/units/components/ComponentState.h"
#include "battle/units/components/MovementAgent.h"
#include "battle/units/skills/ComponentSkill.h"
#include "support/BattleFixture.h"

namespace Tavrin::test {
namespace {

using Duel = BattleFixture;

TEST_F(Duel, AHeroWalksUpAndFellsAMonsterInSixHits) {
    AddRow("SkillEffect",
           {{"name", "cut"}, {"damage", "caster_atk"}, {"damageType", "stab"}, {"factionAssist", "enemy"}});
    AddRows("Skill",
            R"([{"name": "slash", "type": 1, "targetDist": "fx", "factionAssist": "enemy", "maxTargets": 1,
                          "hitEffectNamesTarget": "cut", "beforeTime": 0.2, "afterTime": 0.2}])");
    const auto& dead = Watch(Messenger::eEvent::avatarDead);
    const auto& deleted = Watch(Messenger::eEvent::AvatarDelete);
    const auto hero = Hero({.attrs = R"({"atk": 100})", .skills = {"slash"}});
    const auto monster = Monster({.x = 3, .attrs = R"({"hpMax": 500, "def": 100, "defType": 1})"});
    // Stands as far along as the target but in another lane, and must keep its 100 health.
    const auto bystander = Monster({.lane = 1, .x = 3});

    hero->Agent()->MoveTo({2.7f, 0, 0}, 20);
    Pass(3);
    for (int hit = 1; hit <= 5; ++hit) {
        EXPECT_EQ(monster->GetStateComponent()->GetAvatarState(), eAvatarState::Active);
        ASSERT_TRUE(hero->GetSkillComponent()->UseSkill("slash"));
        Pass(1.1f);
        // Each hit takes 83.333 of the 500, so the fifth leaves about 83.33, which the sixth uses
        // up.
        EXPECT_NEAR(Hp(monster), 500 - hit * 83.333f, 0.01f);
    }
    EXPECT_EQ(monster->GetStateComponent()->GetAvatarState(), eAvatarState::Broken);

    hero->GetSkillComponent()->UseSkill("slash");
    Pass(1);
    // Death is announced first; the deletion message must follow only within the next half second.
    EXPECT_EQ(dead, std::vector{monster});
    EXPECT_TRUE(deleted.empty());
    Pass(0.5f);
    EXPECT_EQ(deleted, std::vector{monster});
    EXPECT_EQ(Hp(bystander), 100);
}

}  // namespace
}  // namespace Tavrin::test
