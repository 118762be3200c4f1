/*
 * Applies effect rows, directly or through skills, and checks what their columns do at once, on
 * their repeats and at their end. On writes the given cells as a new row and starts it from the
 * shared hero on a chosen target; Step or Pass then runs time until the result is read. Launch
 * builds on this for projectiles, whose launches ProbeShot notes in a list that its instances
 * share. The numbers start from a hero with 100 attack and an enemy at x 1. Malformed cells are
 * checked through the logged errors.
 */
#include <functional>

#include "base/FirstUse.h"
#include "battle/ai/ComponentAI.h"
#include "battle/scene/effects/Effect2dBehaviour.h"
#include "battle/scene/summon/SummonBehaviourBase.h"
#include "battle/scene/view/PhysicsBehaviour.h"
#include "battle/units/components/ComponentAction.h"
#include "battle/units/skills/SkillFixture.h"
#include "engine/resources/Fields.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"

namespace Tavrin::test {
namespace {

// A projectile that only notes its launch.
class ProbeShot : public SummonBehaviourBase {
public:
    // Shots are created from a template and no test holds one, so the launches are gathered in one
    // list for the type instead of in the instance.
    static std::vector<float>& Angles() { return base::FirstUse<std::vector<float>, ProbeShot>(); }

    void Init(AvatarBase*, const SummonObjectParameters&) override {}
    // A launch without an angle is noted as 0, so the length of the list counts launches of both
    // kinds.
    void StartShoot(AvatarBase*) override { Angles().push_back(0); }
    void StartShoot(float angle, float, AvatarBase*) override { Angles().push_back(angle); }
    void TickUpdate() override {}
};

ENGINE_COMPONENT(ProbeShot);

class EffectColumns : public SkillFixture {
protected:
    void SetUp() override {
        SkillFixture::SetUp();
        hero = Hero({.attrs = R"({"atk": 100})"});
        enemy = Monster({.x = 1});
    }

    // Starts an effect of the hero that has just these cells.
    std::shared_ptr<SkillEffectBase> On(const AvatarPtr& target, Cells cells,
                                        SkillExrDataPtr extra = nullptr) {
        // The counter gives each call its own row name, "effect1", then "effect2", so several rows
        // with different cells can run side by side in one test.
        const std::string name = "effect" + std::to_string(++effects_);
        AddEffect(name, cells);
        return Apply(name, hero, target, std::move(extra));
    }

    // Registers a prefab that holds only a ProbeShot, points a SummonObject row at it and starts
    // that row on the enemy. The durTime of 5 outlasts the waits in the tests, so the effect does
    // not end before its volley is complete.
    void Launch(const std::string& parameter) {
        engine::Resources::AddTemplate("Prefab/SummonObject/probe",
                                       base::Json::Parse(R"({"ProbeShot": {}})"));
        AddRow("SummonObject", {{"name", "shot"}, {"prefab", "probe"}, {"parameter", parameter}});
        On(enemy, {{"summonObject", "shot"}, {"durTime", 5}});
    }

    bool Cooling(const std::string& skill) const {
        return Skills(hero).IsInCD(SkillInfo::byName()[skill].get());
    }

    AvatarPtr hero;
    AvatarPtr enemy;

private:
    int effects_ = 0;
};

TEST_F(EffectColumns, ABuffScalesWithItsCastAndTakesBackEveryRepeat) {
    const auto extra =
        std::make_shared<skillExrData>(skillExrData{.awakeSkillLevel = 2, .exrCoef1 = 0, .exrCoef2 = 1.5f});
    On(hero, {{"buffAttr", "atk|a_10\ndef|a_1\ncri|10\nspeed|x_5"}, {"intervalTime", 1}, {"durTime", 1.5}},
       extra);
    // Level 2 with the coefficients 0 and 1.5 gives a factor of 3, so a_10 adds 30 to the 100
    // attack and a_1 adds 3 defence.
    EXPECT_EQ(Atk(hero), 130);
    EXPECT_EQ(Attrs(hero).GetAttr("def"), 3);
    EXPECT_EQ(Attrs(hero).GetAttr("speed"), 425.5f);
    Pass(1.2f);
    // The repeat at 1 second adds another 30. At 1.7 seconds the effect is past its durTime of 1.5
    // and has to take back both, 60 in all.
    EXPECT_EQ(Atk(hero), 160);
    Pass(0.5f);
    EXPECT_EQ(Atk(hero), 100);
}

TEST_F(EffectColumns, AttributeStaysButBesideBuffAttrOnlyRepeatsThat) {
    On(hero, {{"attribute", "atk|a_5"}});
    On(hero, {{"attribute", "atk|a_1000"}, {"buffAttr", "atk|a_10"}});
    // 100 + 5 + 10 + 10: beside buffAttr, the attribute cell's own a_1000 is not used, and
    // buffAttr is applied a second time instead.
    EXPECT_EQ(Atk(hero), 125);
    Step(2);
    // Without a durTime the second effect is over after two steps. Both tens go, while the 5 from
    // the plain attribute stays.
    EXPECT_EQ(Atk(hero), 105);
}

TEST_F(EffectColumns, ARepeatingFactionEffectStillReverts) {
    On(enemy, {{"faction", "player"}, {"intervalTime", 0.2}, {"durTime", 1}});
    Pass(0.5f);
    EXPECT_EQ(enemy->GetFactionComponent()->CurFaction(), "player");
    Pass(1);
    // The faction to return to has to be the one from before the first application. A repeat that
    // noted the current faction again would restore "player".
    EXPECT_EQ(enemy->GetFactionComponent()->CurFaction(), "evil");
}

TEST_F(EffectColumns, HealReviveKillAndTaunt) {
    SetHp(hero, 40);
    On(hero, {{"heal", "target_hpMax*0.25"}});
    EXPECT_EQ(Hp(hero), 65);

    AvatarBase* taunter = nullptr;
    enemy->GetEventComponent()->AddListener<eLocalEvent::useSneerSkill>(
        {this, [&](AvatarBase* by) { taunter = by; }});
    On(enemy, {{"sneer", 2}});
    EXPECT_EQ(taunter, nullptr);
    On(enemy, {{"sneer", 1}});
    EXPECT_EQ(taunter, hero.get());

    // With both columns in one row the kill uses up the revival, so the next quickKill is final.
    On(enemy, {{"relive", 1}, {"quickKill", 1}});
    EXPECT_TRUE(enemy->IsAlive()) << "the revival is armed first";
    On(enemy, {{"quickKill", 1}});
    EXPECT_TRUE(enemy->IsDead());
}

TEST_F(EffectColumns, ATauntStateMarksItsCasterUntilItEnds) {
    engine::Resources::AddTemplate("Prefab/Effect/taunt", base::Json::Object());
    const AIUserData& blackboard = enemy->GetAIComponent()->UserData();
    On(enemy, {{"skillState", "taunt"}, {"durTime", 1}});
    EXPECT_TRUE(IsIn(enemy, State::taunt));
    EXPECT_EQ(blackboard.SneeredEnemy(), hero.get());
    Pass(1.1f);
    EXPECT_FALSE(IsIn(enemy, State::taunt));
    EXPECT_EQ(blackboard.SneeredEnemy(), nullptr);
}

TEST_F(EffectColumns, CloseEffectEndsOthersByNameAndEvenItself) {
    AddEffect("shield", {{"buffAttr", "def|a_50"}, {"durTime", 9}});
    // The row names itself as well as the shield. Its delay lets it start after both are in place,
    // and ending itself cancels the 10 damage of the same row.
    AddEffect("purge", {{"closeEffect", "purge#shield"}, {"damage", 10}, {"delayTime", 0.1}, {"durTime", 9}});
    Apply("shield", hero, enemy);
    Apply("purge", hero, enemy);
    Pass(0.3f);
    EXPECT_EQ(Attrs(enemy).GetAttr("def"), 0);
    EXPECT_EQ(Hp(enemy), 100) << "it ended before its damage";
}

TEST_F(EffectColumns, TheTimeLeftOfCooldownsCanBeCutSetAndBegun) {
    AddSkill("used", {{"cooldown", 10}});
    AddSkill("fresh", {{"cooldown", 10}});
    Skills(hero).UpdateCD("used");
    On(hero, {{"leftCDExpress", "all|minus|9.5"}});
    // The two cuts ask for 18.5 seconds, more than the 10 there are, yet "used" still rests 0.5
    // seconds later and is free by 1.5. Cuts therefore do not simply add up until nothing is left.
    On(hero, {{"leftCDExpress", "all|minus|9"}});
    // "fresh" was not resting, so adding 2 seconds begins a cooldown, which still runs at the 1.5
    // second mark.
    On(hero, {{"leftCDExpress", "fresh|plus|2"}});
    Pass(0.5f);
    EXPECT_TRUE(Cooling("used"));
    Pass(1);
    EXPECT_FALSE(Cooling("used"));
    EXPECT_TRUE(Cooling("fresh"));
    On(hero, {{"leftCDExpress", "all|set|0"}});
    Step();
    EXPECT_FALSE(Cooling("fresh"));
}

TEST_F(EffectColumns, ABaseCooldownShiftIsUndoneOnlyWhereItWasMade) {
    AddSkill("known", {{"cooldown", 10}});
    AddSkill("later", {{"cooldown", 10}});
    AddSkill("attack", {{"flag", 0}});
    ComponentSkill& skills = Skills(hero);
    const auto cooldowns = [&] {
        return std::vector{skills.GetSetSkillCD("known"), skills.GetSetSkillCD("later"),
                           skills.GetSetSkillCD("attack")};
    };
    // Only "known" and "attack" have begun a cooldown when the shift comes, so "later" keeps its
    // 10.
    skills.UpdateCD("known");
    skills.UpdateCD("attack");
    On(hero, {{"baseCDExpress", "all|plus|3"}, {"durTime", 1}});
    EXPECT_THAT(cooldowns(), ElementsAre(13, 10, 4));
    // The recalculation puts the normal attack back to 1 and so wipes out the shift there. When
    // the effect ends, it must not subtract 3 again, which would give -2.
    skills.OnAtkSpeedChanged();
    EXPECT_THAT(cooldowns(), ElementsAre(13, 10, 1));
    Pass(1.5f);
    EXPECT_THAT(cooldowns(), ElementsAre(10, 10, 1));
    On(hero, {{"baseCDExpress", "all|set|2"}});
    Step(2);
    EXPECT_THAT(cooldowns(), ElementsAre(2, 2, 2));
}

TEST_F(EffectColumns, AnExtraHitEffectHasTheLevelOfTheSkillThatAddedIt) {
    AddEffect("burn", {{"damage", "skill_lv*10"}});
    AddEffect("flames", {{"addEffectToNormalAttack", "target:burn"}, {"durTime", 1}});
    AddSkill("kindle", {{"type", 3}, {"factionAssist", "self"}, {"fireEffectNamesCaster", "flames"}});
    AddSkill("attack");
    const auto smith = Hero({.skills = {"attack", "kindle"}, .inst = {.star = 2}});
    Pass(0.3f);
    ASSERT_TRUE(Cast(smith, "attack"));
    // The attack has no effects of its own, so the loss is burn alone: kindle at star 2 has
    // skill_lv 3, and 3 * 10 = 30.
    EXPECT_EQ(Hp(enemy), 70);
    Pass(1);
    ASSERT_TRUE(Cast(smith, "attack"));
    // A second later flames has run out, and the same attack no longer carries burn.
    EXPECT_EQ(Hp(enemy), 70);
}

TEST_F(EffectColumns, AHitReactionStunsOnlyAUnitThatIsNotCasting) {
    AddSkill("attack");
    ASSERT_TRUE(Skills(enemy).UseSkill("attack"));
    On(enemy, {{"animation", "hit"}});
    EXPECT_FALSE(Skills(enemy).IsHitted());
    // Lets the cast finish, since a hit reaction during a cast does not stun.
    Pass(0.3f);
    On(enemy, {{"animation", "hit"}});
    EXPECT_FALSE(Skills(enemy).UseSkill("attack"));
    Skills(enemy).OnHittedEnd();
    EXPECT_TRUE(Skills(enemy).UseSkill("attack"));
}

TEST_F(EffectColumns, PauseAndSpeedLastAsLongAsTheirEffects) {
    const ComponentAction& action = *enemy->GetActionComponent();
    On(enemy, {{"animSpeed", 3}, {"durTime", 2}});
    On(enemy, {{"pause", 1}, {"durTime", 1}});
    EXPECT_EQ(action.AnimTotalSpeed(), 0);
    Pass(1.5f);
    // The pause covers the speed of 3 without replacing it, so that speed returns when the shorter
    // effect ends.
    EXPECT_EQ(action.AnimTotalSpeed(), 3);
    Pass(1);
    EXPECT_EQ(action.AnimTotalSpeed(), 1);
}

TEST_F(EffectColumns, AShoveCancelsTheSkillOfAnEnemyButNotOfAFriend) {
    AddSkill("attack");
    for (const char* column : {"bounce", "hitBack"}) {
        for (const auto& unit : {hero, enemy}) {
            ASSERT_TRUE(Skills(unit).UseSkill("attack"));
            On(unit, {{column, 100}, {"durTime", 0.1}});
            EXPECT_EQ(Skills(unit).IsSkillUsing(), unit == hero) << column;
        }
        // Gives the hero's uncancelled skill and both shoves time to end, so the UseSkill
        // assertions hold for the next column.
        Pass(0.5f);
    }
}

TEST_F(EffectColumns, AFlingCarriesItsTargetThroughTheAirButNeverABoss) {
    const auto boss = Monster({.x = 1, .row = R"({"subType": "boss"})"});
    for (const auto& unit : {enemy, boss}) {
        unit->Owner()->AddComponent<PhysicsBehaviour>();
        // Two entries are neither a knock nor a fling.
        On(unit, {{"force", "x|0#y|1"}});
        On(unit, {{"force", "x|0#y|1#z|0#v|2"}});
    }
    float highest = 0;
    for (int frame = 0; frame < 36; ++frame) {
        Step();
        highest = std::max(highest, enemy->position().y);
    }
    // Halfway along the curve, half the height of its control point.
    EXPECT_NEAR(highest, 0.5f, 0.01f);
    EXPECT_LT(enemy->position().x, 0.1f) << "it lands where the caster stands";
    EXPECT_EQ(boss->position(), engine::Vec3(1, 0, 0));
}

TEST_F(EffectColumns, AFlatParticleLastsAsLongAsItsEffect) {
    engine::Resources::AddTemplate("Prefab/Effect/spark", base::Json::Object());
    const auto sparks = [] { return engine::Scene::Get().FindComponents<Effect2dBehaviour>().size(); };
    On(enemy, {{"particle", "active"}});
    On(enemy, {{"particle", "name|spark#scale|2#noAttached"}, {"durTime", 1}});
    Step();
    // One spark for two effects: the cell "active" alone shows nothing.
    EXPECT_EQ(sparks(), 1u);
    Pass(1.1f);
    EXPECT_EQ(sparks(), 0u);
}

TEST_F(EffectColumns, ASoundIsPickedFromItsListAndHangsUnderTheSoundRoot) {
    engine::Resources::AddTemplate("Sound/ping", base::Json::Object());
    On(enemy, {{"sound", "Sound/ping"}});
    On(enemy, {{"sound", "#"}});
    Step();
    EXPECT_EQ(Units().SoundRoot->ChildCount(), 1);
    EXPECT_THAT(TakeErrors(), ElementsAre("error sound data: #"));
}

TEST_F(EffectColumns, AFanLeavesAtOnceFromLeftToRight) {
    Launch("3|30|0|0");
    Step(4);
    // Three shots spaced 30 apart and centred on 0; with a gap of 0 they have all left within four
    // steps.
    EXPECT_THAT(ProbeShot::Angles(), ElementsAre(-30, 0, 30));
}

TEST_F(EffectColumns, AVolleyWithAGapLeavesOneByOne) {
    Launch("2|0|0.5|0");
    Pass(0.3f);
    EXPECT_EQ(ProbeShot::Angles().size(), 1u);
    Pass(2);
    EXPECT_EQ(ProbeShot::Angles().size(), 2u);
}

TEST_F(EffectColumns, AVolleyWithAnEventWaitsForTheCastersAnimation) {
    Launch("2|0|0|0|fire");
    Pass(1);
    // The fifth part names an animation event. Without it a gap of 0 would have sent both shots
    // long before this second is over.
    EXPECT_THAT(ProbeShot::Angles(), IsEmpty());
    hero->PlayAnimation("attack");
    Pass(0.5f);
    EXPECT_EQ(ProbeShot::Angles().size(), 2u);
}

TEST_F(EffectColumns, ASummonJoinsTheCastersSideAndDiesAfterItsLifetime) {
    AddUnitRows(eAvatarType::monster, {.name = "wolf", .row = R"({"skills1": "bite"})"});
    AddSkill("bite");
    // With the hero's attack of 100, caster_atk/20 comes to 5; the wolf's level and its lifetime
    // in seconds are both 5.
    On(enemy, {{"summon", "wolf|caster_atk/20|2|5|fx|0"}});
    Step(3);
    const AvatarPtr wolf = Hold(Units().GetAvatarByName("wolf"));
    ASSERT_NE(wolf, nullptr);
    EXPECT_EQ(wolf->GetFactionComponent()->CurFaction(), "player");
    EXPECT_EQ(wolf->wayId(), enemy->wayId());
    EXPECT_EQ(wolf->position().x, 1);
    EXPECT_EQ(wolf->InstData().level, 5);
    EXPECT_TRUE(Skills(wolf).IsSkillLearned("bite"));
    // The three steps before count towards the lifetime too, so this check falls just short of 5
    // seconds and the next one just past it.
    Pass(4.8f);
    EXPECT_TRUE(wolf->IsAlive());
    Pass(0.3f);
    EXPECT_TRUE(wolf->IsDead());
}

// The repeats after the caster has left the field leave its target as it was and show nothing, and the
// end still comes.
TEST_F(EffectColumns, ColumnsThatTakeTheCasterDoNothingOnceItHasGone) {
    AddUnitRows(eAvatarType::monster, {.name = "wolf"});
    int taunts = 0;
    // One column under test, with a reading of whatever that column would change on the target or
    // the field.
    struct Case {
        const char* column;
        base::Json cell;
        std::function<float(const AvatarPtr& target)> measure;
    };
    // The reading for "animation" is constant, so that case rests on the flash check and on the
    // effect's end.
    const Case cases[] = {
        {"heal", 10, Hp},
        {"buffAttr", "atk|a_10\nhp|a_0", Atk},
        {"skillDefCoef", 5, [](const AvatarPtr& target) { return Attrs(target).GetAttr("skillDef"); }},
        {"summon", "wolf|1|1|0|fx|0",
         [](const AvatarPtr&) { return static_cast<float>(Units().GetAvatarsCountInWay(2, "player")); }},
        {"force", "x|2#y|0#t|0.2", [](const AvatarPtr& target) { return target->position().x; }},
        {"sneer", 1, [&](const AvatarPtr&) { return static_cast<float>(taunts); }},
        {"animation", "hit", [](const AvatarPtr&) { return 0.0f; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        AvatarPtr caster = Hero({.attrs = R"({"atk": 100})", .row = kBare});
        const AvatarPtr target = Monster({.x = 1});
        target->Owner()->AddComponent<PhysicsBehaviour>();
        target->GetEventComponent()->AddListener<eLocalEvent::useSneerSkill>(
            {this, [&](AvatarBase*) { ++taunts; }});
        // Leaves room below the maximum, so that a repeated heal would be visible: 50 becomes 60
        // at once, and a repeat would make it 70.
        SetHp(target, 50);
        const std::string name = std::string("gone:") + c.column;
        AddEffect(name, {{c.column, c.cell}, {"intervalTime", 1}, {"durTime", 3}});
        const auto effect = Apply(name, caster, target);
        Pass(0.3f);
        // The caster has to be gone completely: killed, given a step to leave the field, and then
        // let go by the test's own pointer.
        SetHp(caster, 0);
        Step();
        caster = nullptr;
        // Read after the first application, which still had its caster, so only the repeats can
        // make a difference.
        const float before = c.measure(target);
        bool flashed = false;
        // 90 steps cover 2.5 seconds. With the 0.3 before, they take in the repeats at 1 and 2
        // seconds but stay inside the durTime of 3. The flash is looked for at every step because
        // it may be gone by the end.
        for (int frame = 0; frame < 36 * 2.5; ++frame) {
            Step();
            flashed = flashed || Flashing(target);
        }
        EXPECT_EQ(c.measure(target), before);
        EXPECT_FALSE(flashed);
        // Brings the total to about 3.3 seconds, past the durTime, so the effect must have ended
        // even without its caster.
        Pass(0.5f);
        EXPECT_FALSE(effect->InUse());
    }
}

TEST_F(EffectColumns, MalformedCellsAreLoggedAndTheRestOfTheRowStillWorks) {
    On(enemy, {{"summon", "wolf|1"}, {"particle", "a|b|c"}, {"summonObject", "none"}, {"damage", 10}});
    // This cell is well formed but names a unit without data, which gives a different message from
    // the cell that is too short.
    On(enemy, {{"summon", "nobody|1|1|0|fx|0"}});
    EXPECT_EQ(Hp(enemy), 90);
    EXPECT_THAT(TakeErrors(),
                ElementsAre("particle effect param incorrect.", HasSubstr("summon of"),
                            HasSubstr("summonObjectnone"), "cannot summon, no data, hero:nobody"));
}

}  // namespace
}  // namespace Tavrin::test
