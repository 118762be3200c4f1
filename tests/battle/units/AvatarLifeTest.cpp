/*
 * Follows units from spawning through death to the release of their memory. Tests make units, move
 * the clock with Step for frames or Pass for seconds, and look at the unit list, the scene roots,
 * the model's alpha and the events sent over the Messenger bus. Much of the work is put off: a
 * model may load in a later frame, a corpse fades before it leaves, and memory goes after the unit
 * has left the list. The checks therefore depend on how much time has passed, and on who still
 * holds a strong pointer.
 */
#include <gmock/gmock.h>

#include "battle/scene/level/SystemLevel.h"
#include "battle/units/CacheManager.h"
#include "battle/units/components/ComponentEvent.h"
#include "battle/units/components/ComponentRune.h"
#include "battle/units/components/ComponentState.h"
#include "battle/units/components/MovementAgent.h"
#include "battle/units/skills/ComponentSkill.h"
#include "core/GameManager.h"
#include "data/records/attr/MonsterAttrInfo.h"
#include "data/records/unit/AvatarInfo.h"
#include "engine/render/MeshRenderer.h"
#include "support/BattleFixture.h"

namespace Tavrin::test {
namespace {

using Event = Messenger::eEvent;

class AvatarLife : public BattleFixture {
protected:
    // A model with nothing to fade, so a unit made of it leaves at once when it dies.
    static constexpr const char* kBare = R"({"prefab": "Test/bare"})";

    // Spawns the monster "wolf" the way the game does; `wolf` is set when the callback comes.
    void SpawnWolf() {
        // The rows are added once, so a test may spawn the wolf again.
        if (!MonsterAttrInfo::byName()["wolf"])
            AddUnitRows(eAvatarType::monster, {.name = "wolf", .row = R"({"height": 2})"});
        const AvatarInstInfo inst{
            .wayId = 1, .faction = "evil", .attInfo = MonsterAttrInfo::byName()["wolf"], .scale = 2};
        // Cleared first, so that a null afterwards means that this spawn has not called back yet.
        wolf = nullptr;
        Units().SpawnAvatar([this](AvatarBase* unit) { wolf = Hold(unit); }, {3, 1, 0},
                            AvatarInfo::GetInfo("wolf", eAvatarType::monster), inst);
    }

    AvatarPtr wolf;
};

// Without a pooled model the callback has to wait for a later frame. Once the prefab is cached it
// runs inside SpawnAvatar, so the second wolf is there with no Step.
TEST_F(AvatarLife, SpawnsInALaterFrameUnlessTheModelIsPooled) {
    SpawnWolf();
    EXPECT_FALSE(wolf);
    Step(2);
    ASSERT_TRUE(wolf);
    EXPECT_EQ(wolf->Owner()->Path(), "Avatar/wolf_evil_1");
    EXPECT_EQ(wolf->position(), engine::Vec3(3, 1, 0));
    // Height 2 at scale 2 makes 4. The flag stands on top, at 1 + 4 = 5, and the point to hit is
    // halfway up, at 1 + 2 = 3.
    EXPECT_EQ(wolf->Owner()->FindBelow("topFlag")->Position().y, 5);
    EXPECT_EQ(wolf->hitPosition().y, 3);
    EXPECT_EQ(wolf->Agent()->Radius(), 100);

    CacheManager::GetInstance().AddCache("Prefab/Test/unit");
    SpawnWolf();
    ASSERT_TRUE(wolf);
    EXPECT_EQ(wolf->Owner()->Name(), "wolf_evil_2");
}

TEST_F(AvatarLife, APooledModelComesBackWholeAfterAFade) {
    CacheManager::GetInstance().AddCache("Prefab/Test/unit");
    SpawnWolf();
    const auto renderer = wolf->Owner()->GetComponentInChildren<engine::MeshRenderer>();
    wolf->KillSelf(0);
    Pass(0.5f);
    EXPECT_NEAR(renderer->OwnMaterial().GetFloat("_alpha"), 0.5f, 0.1f);
    Pass(1);

    // The same renderer must come back, or the alpha check would look at a new model. The fade out
    // left it transparent, so the second life has to restore it.
    SpawnWolf();
    ASSERT_EQ(wolf->Owner()->GetComponentInChildren<engine::MeshRenderer>().Get(), renderer.Get());
    Pass(1.1f);
    EXPECT_GE(renderer->OwnMaterial().GetFloat("_alpha"), 1);
    EXPECT_TRUE(wolf->Agent()->AnimEnable());
}

TEST_F(AvatarLife, AFadeInGoesOnThroughAFadeOut) {
    const auto unit = Monster();
    const auto renderer = unit->Owner()->GetComponentInChildren<engine::MeshRenderer>();
    SetHp(unit, 0);
    // Two fades now write the same alpha. After a quarter of a second the fade out would give
    // about 0.75 and the fade in 0.25.
    engine::StartRoutine(*unit, unit->onCreateEffect(1));
    Pass(0.25f);
    EXPECT_NEAR(renderer->OwnMaterial().GetFloat("_alpha"), 0.25f, 0.1f) << "the later fade writes last";
}

// One spawn has no info at all, the other has a row whose prefab does not exist. In both cases the
// caller still gets its callback, with null.
TEST_F(AvatarLife, AFailedSpawnCallsBackWithNull) {
    AddUnitRows(eAvatarType::monster, {.name = "ghost", .row = R"({"prefab": "missing"})"});
    int nulls = 0;
    const auto count = [&](AvatarBase* unit) { nulls += unit == nullptr; };
    Units().SpawnAvatar(count, {}, nullptr, {});
    Units().SpawnAvatar(count, {}, AvatarInfo::GetInfo("ghost", eAvatarType::monster), {});
    Step(2);
    EXPECT_EQ(nulls, 2);
    EXPECT_EQ(TakeErrors(), (std::vector<std::string>{"SpawnAvatar failed, no avatar info.",
                                                      "no prefab load for avatar:ghost"}));
}

// With hpMax 0 the callback gets null, yet the warning about the stars is logged, so the model is
// searched whether or not a unit comes of it.
TEST_F(AvatarLife, AModelLooksForItsStarsAlsoWhenNoUnitIsMadeOfIt) {
    AddUnitRows(eAvatarType::monster, {.name = "lifeless",
                                       .attrs = R"({"hpMax": 0})",
                                       .row = R"({"quality": 4, "subType": "yx", "prefab": "Test/bare"})"});
    std::vector<std::string> warnings;
    engine::Log::Listen({this, [&](const engine::LogEntry& entry) {
                             if (!entry.IsError()) warnings.push_back(entry.message);
                         }});
    std::vector<AvatarBase*> made;
    Units().SpawnAvatar([&](AvatarBase* unit) { made.push_back(unit); }, {},
                        AvatarInfo::GetInfo("lifeless", eAvatarType::monster),
                        {.attInfo = MonsterAttrInfo::byName()["lifeless"], .star = 5});
    Step(2);
    EXPECT_EQ(made, std::vector<AvatarBase*>{nullptr});
    EXPECT_THAT(warnings, testing::Contains("Prefab:Test/bare 没有组件StarAutoActiveBehaviour"));
}

TEST_F(AvatarLife, TheKindDecidesComponentsAndViewCone) {
    // Both rows ask for a cone of 90. The building sees all round regardless, while the monster
    // takes angle, length and display flag from the three fields.
    const auto tower = Building({.row = R"({"view": "90|300|1"})"});
    const auto scout = Monster({.row = R"({"view": "90|300|1", "subType": "worldboss"})"});
    EXPECT_TRUE(tower->GetRuneComponent());
    EXPECT_EQ(tower->viewAngle, 360);
    EXPECT_EQ(std::tuple(scout->viewAngle, scout->viewLength, scout->enableShowView),
              std::tuple(90, 300, true));
    EXPECT_TRUE(scout->IsNormalMonster() && !scout->IsBoss());

    // The unsupported kind logs an error, but the unit is still made with its own choice of
    // components.
    const auto rival = Spawn(eAvatarType::heroremote, {});
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"update avatar type att unsupport:heroremote"});
    EXPECT_TRUE(rival->GetSpiritComponent() && rival->GetCtrlComponent());
    EXPECT_FALSE(rival->GetAchieveComponent() || rival->GetRuneComponent());

    const ComponentMgr& components = *tower->GetComponentMgr();
    EXPECT_EQ(components.GetComponent<ComponentRune>(eComponentType::Rune), tower->GetRuneComponent());
    // Asking by the base class throws too; the type has to fit the component's kind.
    EXPECT_THROW(components.GetComponent<ComponentBase>(eComponentType::Rune), std::bad_cast);
}

TEST_F(AvatarLife, ACorpseFadesForASecondAndThenLeaves) {
    const auto& dead = Watch(Event::avatarDead);
    const auto& deleted = Watch(Event::AvatarDelete);
    const auto unit = Monster({.name = "rat", .x = 4});
    // The weak reference turns false when the unit is destroyed, although the strong pointer above
    // keeps the memory. That is why the position can still be read at the end.
    const AvatarRef weak = unit;
    SetHp(unit, 0);
    SetHp(unit, 10);
    EXPECT_TRUE(unit->IsDead()) << "only a revive leaves Dead";

    Pass(0.8f);
    EXPECT_TRUE(weak && deleted.empty());
    Pass(0.4f);
    EXPECT_FALSE(weak || AvatarBase::IsValid(unit.get()));
    EXPECT_EQ(dead, std::vector{unit});
    EXPECT_EQ(deleted, std::vector{unit});
    EXPECT_EQ(unit->position().x, 4);
    EXPECT_EQ(Units().GetAvatarDeadCount("rat"), 1);
}

TEST_F(AvatarLife, AUnitWithNothingToFadeIsDestroyedInsideTheLethalCall) {
    // Just a weak and a raw pointer are kept, since a strong one would hold the memory and hide
    // what is tested. The unit leaves the list inside ModifyAttr, but its memory lasts until the
    // next frame, so the call running on it can return.
    const std::weak_ptr<AvatarBase> memory = Monster({.row = kBare});
    AvatarBase* unit = memory.lock().get();
    unit->GetAttrComponent()->ModifyAttr("hp", -500, eAttributeChangeType::damage_Normal);
    EXPECT_TRUE(Units().GetAvatarList().empty());
    EXPECT_FALSE(memory.expired());
    Step();
    EXPECT_TRUE(memory.expired());
}

// The model goes as well as the unit, which is why the children of the root are counted.
TEST_F(AvatarLife, AUnitBornWithoutHitPointsLeavesNothingBehind) {
    EXPECT_FALSE(Monster({.attrs = R"({"hpMax": 0})", .row = kBare}));
    EXPECT_TRUE(Units().GetAvatarList().empty());
    EXPECT_EQ(Units().AvatarRoot->ChildCount(), 0);
}

TEST_F(AvatarLife, AHeroWithOneReviveLeavesAtTheSecondDeath) {
    const auto& dead = Watch(Event::avatarDead);
    const auto hero = Hero();
    // This pays for one death. The first is not announced as avatarDead and the hero returns with
    // full hit points; the second is announced and final.
    hero->SetAutoRelive();
    SetHp(hero, 0);
    Pass(2);
    EXPECT_EQ(hero->GetStateComponent()->GetAvatarState(), eAvatarState::Active);
    EXPECT_EQ(Hp(hero), 100);
    EXPECT_TRUE(dead.empty());

    SetHp(hero, 0);
    Pass(2);
    EXPECT_EQ(dead.size(), 1u);
    EXPECT_TRUE(Units().GetAvatarList().empty());
}

TEST_F(AvatarLife, DeathsThatCauseEachOtherAreAnnouncedOnceAndCostOneLife) {
    const AvatarPtr pair[] = {Monster(), Monster()};
    pair[0]->SetAutoRelive();
    int blasts = 0;
    for (const AvatarPtr& unit : pair) {
        // Unit 0 dies and its preDead strikes both units; unit 1 dies of that and strikes both
        // again. Strikes at a unit already dying are ignored, so there are two blasts, and unit 0
        // spends its single revive once.
        unit->GetEventComponent()->AddListener<eLocalEvent::preDead>([&] {
            ++blasts;
            for (const AvatarPtr& victim : pair) SetHp(victim, 0);
        });
    }
    SetHp(pair[0], 0);
    EXPECT_EQ(blasts, 2);
    EXPECT_TRUE(pair[0]->IsAlive() && pair[1]->IsDead());
}

TEST_F(AvatarLife, TheTickRunsLastToFirstSurvivesRemovalAndStopsOnPause) {
    // The last unit ticks first, so a frame adds 210. In the second frame unit 2 kills unit 0,
    // which is bare and so leaves the list during the walk; unit 1 still ticks, which adds 21. The
    // paused frame adds nothing.
    const AvatarPtr units[] = {Monster({.row = kBare}), Monster(), Monster()};
    std::string order;
    for (int i = 0; i < 3; ++i)
        units[i]->timers.addTimer([&order, i] { order += std::to_string(i); }, 0, true);
    Step();
    units[2]->timers.addTimer([&] { SetHp(units[0], 0); }, 0);
    Step();
    GameManager::LevelSys().bPause = true;
    Step();
    EXPECT_EQ(order, "21021");
}

TEST_F(AvatarLife, ALaneKillComesAfterASecondAndSparesBuildings) {
    const auto soldier = Monster();
    const auto tower = Building();
    const auto elsewhere = Monster({.lane = 1});
    Units().KillAvatarsExpBuilding(2);
    Pass(0.9f);
    EXPECT_TRUE(soldier->IsAlive());
    Pass(0.2f);
    EXPECT_TRUE(soldier->IsDead() && tower->IsAlive() && elsewhere->IsAlive());
}

TEST_F(AvatarLife, AChangeOfFormKillsOnlyTheSummonsMarkedForIt) {
    const auto master = Hero();
    const auto bound = Monster();
    const auto free = Monster();
    bound->cankillWhileMasterChangeSpirit = true;
    master->AddSummonAvatarToDictList("call", bound.get());
    master->AddSummonAvatarToDictList("call", free.get());

    // With true, the unmarked summon is spared and stays in the master's list.
    master->KillAllSummonAvatars(true);
    EXPECT_TRUE(bound->IsDead());
    EXPECT_EQ(master->GetAllSumAvatarList(), std::vector{free});
    master->RemoveFirstSummonAvatarFromDictList("call", true);
    EXPECT_TRUE(free->IsDead());
    EXPECT_EQ(master->GetSumAvatarCountBySkillEffectName("call"), 0);
}

TEST_F(AvatarLife, BattlesResetInMidFightLeaveNothingBehind) {
    AddRows("SkillEffect", R"([{"name": "poison", "damage": 1, "intervalTime": 1, "durTime": 100,
                               "factionAssist": "enemy"}])");
    AddRows("Skill", R"([{"name": "stab", "type": 1, "flag": 1, "targetDist": "x", "useRange": 9000,
                          "maxTargets": 1, "factionAssist": "enemy", "fireEffectNamesTarget": "poison",
                          "beforeTime": 0.1, "afterTime": 5},
                         {"name": "riposte", "type": 2, "triggerType": "dodgeAttack"}])");
    const size_t listeners = Messenger::ListenerCount();
    std::vector<std::weak_ptr<AvatarBase>> everyone;
    // Each round leaves a cast, a lasting effect, a summon tied to its master, a delayed kill, a
    // fading corpse and a bullet in progress. Step gets 0 to 19, so Reset cuts the fight at a
    // different point each time.
    for (int battle = 0; battle < 20; ++battle) {
        const auto hero = Hero({.name = "hero", .skills = {"stab", "riposte"}});
        const auto foe = Monster({.name = "foe", .x = 1});
        everyone.push_back(foe);
        EXPECT_TRUE(hero->GetSkillComponent()->UseSkill("stab"));
        const auto pet = Monster({.name = "pet"});
        const auto corpse = Monster({.name = "pet"});
        everyone.insert(everyone.end(), {hero, pet, corpse});
        hero->SetAutoRelive();
        hero->AddSummonAvatarToDictList("call", pet.get());
        pet->masterAvatar = hero;
        Attrs(pet).ListenTargetFiveElementChange();
        pet->KillSelf(100);
        SetHp(corpse, 0);
        engine::SceneObject::Create("arrow", Units().BulletRoot);
        Step(battle);
        // Without this check the comparison after Reset could pass because nothing had ever been
        // added.
        ASSERT_GT(Messenger::ListenerCount(), listeners) << "the trigger listens on the bus";
        EXPECT_LT(Hp(foe), 100);

        Units().Reset();
        EXPECT_TRUE(Units().GetAvatarList().empty());
        EXPECT_EQ(Units().AvatarRoot->ChildCount() + Units().BulletRoot->ChildCount(), 0);
        EXPECT_EQ(Messenger::ListenerCount(), listeners) << "battle " << battle;
    }
    // Reset empties the list at once, but memory is released a frame later.
    Step();
    EXPECT_TRUE(std::ranges::all_of(everyone, &std::weak_ptr<AvatarBase>::expired));
}

TEST_F(AvatarLife, EndListenersRunLastAndSeeChangesOfTheSameBroadcast) {
    ComponentEvent events;
    std::string heard;
    // Kept under a name so that the same delegate can be handed to RemoveListener.
    const base::Delegate<void()> a = [&] { heard += 'a'; };
    events.AddListenerEnd<eLocalEvent::hitted>([&] { heard += 'e'; });
    // Removing a during the broadcast does not stop its current run, but an end listener added
    // here is still heard, as the end listeners are read after the ordinary ones. The first
    // broadcast gives a, e, n; the second, without a and with one more n, gives e, n, n.
    events.AddListener<eLocalEvent::hitted>([&] {
        events.RemoveListener<eLocalEvent::hitted>(a);
        events.AddListenerEnd<eLocalEvent::hitted>([&] { heard += 'n'; });
    });
    events.AddListener<eLocalEvent::hitted>(a);
    events.Broadcast<eLocalEvent::hitted>();
    events.Broadcast<eLocalEvent::hitted>();
    events.OnDestroy();
    events.Broadcast<eLocalEvent::hitted>();
    EXPECT_EQ(heard, "aenenn");
}

}  // namespace
}  // namespace Tavrin::test
