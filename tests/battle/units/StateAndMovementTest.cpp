/*
 * Checks the skill states of a unit, which replace or refuse one another and change its AI, its
 * side and its ability to act, and then how it moves, turns and animates. State tests add and
 * remove states and read the result back. Movement tests send a unit off through its agent, let
 * time pass and compare positions; these are in world units, while speeds, the near window and the
 * distance kept from a building are in battle units, 425.5 to one world unit.
 */
#include <algorithm>

#include "battle/ai/ComponentAI.h"
#include "battle/units/components/ComponentAction.h"
#include "battle/units/components/ComponentController.h"
#include "battle/units/components/ComponentEvent.h"
#include "battle/units/components/ComponentFaction.h"
#include "battle/units/components/ComponentState.h"
#include "data/records/skill/SkillEffectInfo.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "kit/animation/SkeletonAnimation.h"
#include "support/BattleFixture.h"

namespace Tavrin::test {
namespace {

using enum SkillStateInfo::eState;
using SkillStates = BattleFixture;
using Movement = BattleFixture;

TEST_F(SkillStates, TheTableDecidesWhatReplacesAndWhatRefuses) {
    // A row is the state already held and a column the one arriving: 1 lets the newcomer replace
    // it, 2 makes it refuse. Super has a 1 against bless just as curse does, yet only curse goes.
    AddRows("SkillState", R"([{"name": "curse", "bless": 1}, {"name": "super", "bless": 1},
                              {"name": "anti_still", "still": 2}])");
    ComponentState& state = *Monster()->GetStateComponent();
    for (const auto added : {super, curse, anti_still, bless, bless})
        EXPECT_TRUE(state.AddSkillState(added, nullptr));
    EXPECT_FALSE(state.AddSkillState(still, nullptr));
    EXPECT_TRUE(state.IsInSkillState(super) && state.IsInSkillState(bless));
    EXPECT_FALSE(state.IsInSkillState(curse) || state.IsInSkillState(still));

    state.AddSkillState(retreat, nullptr);
    EXPECT_TRUE(state.IsInSkillState(fear));
    state.RemoveSkillState(retreat);
    EXPECT_FALSE(state.IsInSkillState(fear));
}

TEST_F(SkillStates, AShownStateHandsTheUnitToItsAIUntilItEnds) {
    using Type = AIBase::eAIType;
    AddRows("AI", R"([{"name": "fight", "type": "tavrinCombat", "isDefault": 1, "prior": 1}])");
    engine::Resources::AddTemplate("Prefab/Effect/fear", base::Json::Object());
    AddRows("Skill", R"([{"name": "poke", "type": 1, "targetDist": "x", "factionAssist": "enemy"}])");
    const auto unit = Monster({.skills = {"poke"}, .inst = {.ai = "fight"}});
    const ComponentAI& ai = *unit->GetAIComponent();
    ComponentState& state = *unit->GetStateComponent();
    const engine::Ref<engine::SceneObject> title = unit->Owner()->FindBelow("title");
    ASSERT_EQ(ai.ActiveAI()->AIType(), Type::tavrinCombat);

    const auto expect = [&](Type active, int effects) {
        // Lets a frame run first, so that the AI can take up the change.
        Step();
        EXPECT_EQ(ai.ActiveAI()->AIType(), active);
        EXPECT_EQ(title->ChildCount(), effects);
    };
    // A retreat is fear that nothing shows; ending it leaves the effect of a fear shown before.
    state.AddSkillState(retreat, nullptr);
    expect(Type::retreat, 0);
    state.RemoveSkillState(retreat);
    expect(Type::tavrinCombat, 0);
    state.AddSkillState(fear, nullptr);
    expect(Type::retreat, 1);
    state.RemoveSkillState(retreat);
    expect(Type::tavrinCombat, 1);
    // The effect left over is not doubled: a second fear still makes one child.
    state.AddSkillState(fear, nullptr);
    expect(Type::retreat, 1);
    state.RemoveSkillState(fear);
    expect(Type::tavrinCombat, 0);
}

TEST_F(SkillStates, OnlyADirectHitWakesASleeper) {
    using Source = SkillEffectInfo::eEffectDamageSource;
    const auto unit = Monster();
    unit->GetStateComponent()->AddSkillState(sleep, nullptr);
    // The check at the top of the second round shows that the dot damage left the unit asleep; the
    // immediate hit then wakes it.
    for (const Source source : {Source::dot, Source::immed}) {
        EXPECT_FALSE(unit->GetStateComponent()->CanUseSkill());
        unit->GetEventComponent()->Broadcast<eLocalEvent::damaged>(unit.get(), static_cast<int>(source));
    }
    EXPECT_TRUE(unit->GetStateComponent()->CanUseSkill());
}

TEST_F(SkillStates, RebelsAndMadmenChangeSidesUntilTheStateEnds) {
    const auto unit = Monster();
    const auto comrade = Monster();
    const ComponentFaction& faction = *unit->GetFactionComponent();
    // Either side makes the comrade an enemy; ending the state must restore the former side before
    // the next state is tried.
    for (const auto& [state, side] : {std::pair(rebel, "player"), std::pair(crazy, "other")}) {
        unit->GetStateComponent()->AddSkillState(state, nullptr);
        EXPECT_EQ(faction.CurFaction(), side);
        EXPECT_TRUE(faction.IsEnemy(comrade.get()));
        unit->GetStateComponent()->RemoveSkillState(state);
        EXPECT_TRUE(faction.IsFriend(comrade.get()));
    }
}

TEST_F(SkillStates, FactionsOutsideTheEnumerationWorkByName) {
    AddRow("Faction", {{"name", "pc2"}, {"enemy", "evil, pirates"}});
    const ComponentFaction& faction = *Hero({.faction = "pc2"})->GetFactionComponent();
    EXPECT_EQ(faction.CurEFunction(), FactionInfo::eFaction::none);
    EXPECT_TRUE(faction.IsEnemy(Monster({.faction = "pirates"}).get()));
    EXPECT_FALSE(faction.IsEnemy(Monster({.faction = "monks"}).get()));
    EXPECT_FALSE(faction.IsEnemy(Monster({.row = R"({"unbeatable": 1})"}).get()));
    EXPECT_FALSE(ComponentFaction::IsEnemy("pc2", "pirates")) << "the table test splits only at #";
}

TEST_F(Movement, AUnitWalksAtItsSpeedUntilAnotherAnimationHoldsIt) {
    const auto unit = Hero();
    MovementAgent& agent = *unit->Agent();
    const auto& skeleton = agent.SkeletalAnims().at(0);
    ASSERT_TRUE(agent.MoveTo({-5, 0, 0}, 20));
    Pass(1);
    // One second covers one world unit of the five; x falls, so the skeleton is flipped.
    EXPECT_NEAR(unit->position().x, -1, 0.001f);
    EXPECT_TRUE(skeleton->FlipX());

    unit->PlayAnimation("attack");
    // The attack holds the unit where it is, but its destination is kept: it still counts as
    // moving.
    Pass(1.5f);
    EXPECT_NEAR(unit->position().x, -1, 0.001f);
    EXPECT_TRUE(agent.IsMoving());
    EXPECT_EQ(skeleton->CurrentAnimation(), "idle");

    agent.SetEnabled(false);
    EXPECT_FALSE(agent.MoveTo({5, 0, 0}, 20));
}

// A step of a fast unit is wider than the near window of 20. Its last step stops where it lands, up to 20
// past the destination; one that would land further past ends on the destination, or the unit would swing for
// ever.
TEST_F(Movement, AFastUnitStopsWhereItsLastStepLandsUnlessThatLeavesTheWindow) {
    constexpr float kPerWorldUnit = 425.5f;
    struct Case {
        int speed;
        float dest;  // In battle units from the start, as is the stop.
        float stop;
    };
    engine::Time::SetScale(4);
    // The 23rd step at speed 2000 lands no more than 20 past 1276.5, so the unit may stay there.
    // The same step is at least 26.5 past 1250, outside the window, so that row ends on 1250
    // itself.
    for (const auto& [speed, dest, stop] : {Case{2000, 1250, 1250}, Case{2000, 1276.5f, 23 * 2000 * kFrame},
                                            Case{1000, 50, 2 * 1000 * kFrame}}) {
        const auto unit = Hero({.attrs = R"({"speed": )" + std::to_string(speed) + "}"});
        unit->Agent()->MoveTo({dest / kPerWorldUnit, 0, 0}, 20);
        Step(10);
        EXPECT_NEAR(unit->position().x * kPerWorldUnit, stop, 0.01f) << "speed " << speed << " to " << dest;
        EXPECT_FALSE(unit->Agent()->IsMoving());
    }
}

TEST_F(Movement, ArrivingAtABuildingBlocksUntilItDies) {
    const auto unit = Hero();
    const auto tower = Building({.x = 1});
    const AIUserData& blackboard = unit->GetAIComponent()->UserData();
    // The wanted 9 lies behind the tower, so the call returns a point 50 battle units in front of
    // it, x = 0.8825, and notes the tower on the unit's blackboard as what blocks it.
    unit->Agent()->MoveTo(Units().getNearestBuildingPos(unit.get(), {9, 0, 0}), 20);
    Pass(2);
    EXPECT_FLOAT_EQ(unit->position().x, 1 - 50 / 425.5f);
    EXPECT_TRUE(blackboard.InBlock());
    SetHp(tower, 0);
    EXPECT_FALSE(blackboard.InBlock() || blackboard.BlockAvatar());
}

// A fallen building stays on the field while it fades; a unit sent on meanwhile must not stop at its remains,
// for nothing would let it walk on once they are gone.
TEST_F(Movement, AFallenBuildingBlocksNoOneWhileItFades) {
    const auto unit = Hero();
    const auto tower = Building({.x = 1});
    const AIUserData& blackboard = unit->GetAIComponent()->UserData();
    SetHp(tower, 0);
    // Without this the test would prove nothing: the tower must still be listed when the way is
    // asked for.
    ASSERT_TRUE(std::ranges::count(Units().GetAvatarList(), tower));
    unit->Agent()->MoveTo(Units().getNearestBuildingPos(unit.get(), {3, 0, 0}), 20);
    Pass(4);
    EXPECT_NEAR(unit->position().x, 3, 20 / 425.5f);
    EXPECT_FALSE(blackboard.InBlock());
}

TEST_F(Movement, EvilUnitsStartMirroredAndHomesAreMirroredWhole) {
    EXPECT_TRUE(Monster()->Agent()->SkeletalAnims().at(0)->FlipX());
    const auto home = Building({.row = R"({"subType": "zhucheng"})"});
    // The whole object is mirrored by its scale, so the skeleton must not be flipped too, as the
    // two would cancel out.
    EXPECT_EQ(home->Owner()->LocalScale().x, -1);
    EXPECT_FALSE(home->Agent()->SkeletalAnims().at(0)->FlipX());
}

TEST_F(Movement, PlaybackSpeedIsTheProductOfItsFactorsUnlessPaused) {
    ComponentAction& action = *Hero()->GetActionComponent();
    action.SetAnimGlobalSpeed(0.5f);
    action.SetAnimSubSpeedForAnimEvent(2);
    action.SetAnimSubSpeedForSpeedChange(1.5f);
    // The factors give 0.5 * 2 * 1.5 = 1.5. Pause counts of 2 and 1 stop playback, while -3 counts
    // as not paused and lets the product through.
    for (const auto& [pauses, speed] : {std::pair(2, 0.0f), {1, 0.0f}, {-3, 1.5f}}) {
        action.SetBuffCountForSpeedPause(pauses);
        EXPECT_EQ(action.AnimTotalSpeed(), speed);
    }
    action.AddAnimationInQueToPlay("attack");
    action.PlayAnimation("run", true);
    // No frame passes between the two checks, so the queue is worked off within these calls, and
    // their order matters.
    EXPECT_FALSE(action.CheckAnimationQueEmpty());
    EXPECT_EQ(action.Agent()->LastAnimName(), "attack");
    EXPECT_TRUE(action.CheckAnimationQueEmpty());
}

TEST_F(Movement, TheJoystickTurnsAHeroAtALimitedRate) {
    const auto hero = Hero();
    ComponentController& controller = *hero->GetCtrlComponent();
    hero->Owner()->SetEulerAngles({0, 100, 0});
    Step();
    // This input asks for yaw 270. From 100 that is 170 to go: the first frame turns by 150 to
    // 250, the second does the rest.
    for (const float yaw : {250.0f, 270.0f}) {
        controller.Input({1, 0});
        Step();
        EXPECT_NEAR(hero->Owner()->EulerAngles().y, yaw, 0.1f);
    }
    EXPECT_NEAR(controller.PosOffset().x, -1, 0.001f);
    EXPECT_TRUE(controller.InControl());

    // Under the pause a new direction does not turn the hero; zero input then ends the control.
    controller.AnimEffectPause(true);
    controller.Input({0, 1});
    Step();
    EXPECT_NEAR(hero->Owner()->EulerAngles().y, 270, 0.1f);
    controller.Input({0, 0});
    EXPECT_FALSE(controller.InControl());
}

}  // namespace
}  // namespace Tavrin::test
