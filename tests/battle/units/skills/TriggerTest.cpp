/*
 * Checks when each kind of trigger skill fires. Arm builds a fresh hero with one such skill, After
 * performs a list of acts on him, and Firings empties his queue after each, so an expected list
 * such as 0, 1, 0 reads act by act. The acts look up unit when they run, so a lambda written once
 * also serves the heroes armed later.
 */
#include "battle/scene/level/PvPRandom.h"
#include "battle/units/skills/SkillFixture.h"

namespace Tavrin::test {
namespace {

using Change = eAttributeChangeType;
using Global = Messenger::eEvent;

class Triggers : public SkillFixture {
protected:
    // Makes `unit` a fresh hero of 1000 hp with one trigger skill.
    void Arm(const std::string& kind, const std::string& value, int chance = 0, int limit = 0) {
        // A new name for each call keeps one trigger's row and firings apart from those of the
        // triggers armed before it.
        skill = "trigger" + std::to_string(++count_);
        AddSkill(skill, {{"type", 2},
                         {"triggerType", kind},
                         {"triggerValue", value},
                         {"cooldown", 5},
                         {"triggerProbability", chance},
                         {"triggerAccumulateCount", limit}});
        unit = Hero({.attrs = R"({"hpMax": 1000})", .skills = {skill}});
    }

    // Takes what the trigger has queued since the last call.
    int Firings() {
        int firings = 0;
        // Taking a skill off the queue does not use it, so its cooldown of 5 does not start and
        // cannot hide the next firing. A test that wants the cooldown calls UpdateCD.
        for (; Skills(unit).GetSelectedSkillName() == skill; ++firings) Skills(unit).DequeueSelectedSkill();
        return firings;
    }

    // The firings after each step.
    template <class Value, class Act>
    std::vector<int> After(std::initializer_list<Value> steps, Act act) {
        std::vector<int> firings;
        for (const Value& step : steps) {
            act(step);
            firings.push_back(Firings());
        }
        return firings;
    }

    std::vector<int> AfterHp(std::initializer_list<float> values, Change change) {
        return After(values, [&](float hp) { Attrs(unit).SetAttr("hp", hp, change); });
    }

    template <eLocalEvent E, class... Args>
    void Raise(const Args&... args) {
        unit->GetEventComponent()->Broadcast<E>(args...);
    }

    AvatarPtr unit;
    std::string skill;

private:
    int count_ = 0;
};

TEST_F(Triggers, HitPointKinds) {
    Arm("hpspLostPercent", "20");
    // The loss is counted from the last firing: 1000 to 790 is 210 and fires, 790 to 600 is only
    // 190, and 790 to 580 is 210 again. After the revive 570 fires, though it is just 10 below
    // 580, so the old mark is gone.
    EXPECT_THAT(AfterHp({850, 790, 600, 580}, Change::damage_Normal), ElementsAre(0, 1, 0, 1));
    Raise<eLocalEvent::revive>();
    EXPECT_THAT(AfterHp({570}, Change::damage_Critical), ElementsAre(1));

    Arm("hpleftPercentLessThen", "50");
    // Exactly half is low enough, and every further loss fires again; a heal does not, even when
    // it ends below half.
    EXPECT_THAT(AfterHp({501, 500, 400}, Change::damage_Normal), ElementsAre(0, 1, 1));
    EXPECT_THAT(AfterHp({450}, Change::damage_Heal), ElementsAre(0));

    Arm("hpleftPercentMoreThen", "50");
    // Here exactly half is not enough, and only the step across the line fires, so 600 after 501
    // gives nothing. A critical heal does not count.
    EXPECT_THAT(AfterHp({400, 500, 501, 600}, Change::damage_Heal), ElementsAre(0, 0, 1, 0));
    EXPECT_THAT(AfterHp({400, 600}, Change::damage_HealCri), ElementsAre(0, 0));

    Arm("FEPercentMoreThan", "50");
    Attrs(unit).SetAttr("FEMax", 200, Change::init);
    EXPECT_THAT(After({100.f, 101.f, 150.f}, [&](float fe) { Attrs(unit).SetAttr("FE", fe, Change::init); }),
                ElementsAre(0, 1, 0));
}

TEST_F(Triggers, CountingKinds) {
    Arm("hittedCount", "2");
    EXPECT_THAT(After({1, 2, 3, 4}, [&](int) { Raise<eLocalEvent::hitted>(); }), ElementsAre(0, 1, 0, 1));

    constexpr int kDirect = 1, kOverTime = 2;
    Arm("damageCount", "3");
    // Damage over time is passed over, so the third direct hit is the fourth event.
    EXPECT_THAT(After({kDirect, kOverTime, kDirect, kDirect, kDirect},
                      [&](int source) { Raise<eLocalEvent::damaged>(unit.get(), source); }),
                ElementsAre(0, 0, 0, 1, 0));

    AddSkill("attack", {{"flag", 0}});
    AddSkill("slam");
    const auto use = [&](const std::string& name) { Raise<eLocalEvent::useSkill>(name); };
    Arm("useSkillCount", "2");
    // slam keeps its flag of 1 and is not counted; attack has 0 and is.
    EXPECT_THAT(After({"attack", "slam", "attack", "attack"}, use), ElementsAre(0, 0, 1, 0));
    Skills(unit).UpdateCD(skill);
    // This is the second attack since the firing, but the cooldown refuses it. The count is kept,
    // so the next attack fires at once instead of starting again from one.
    EXPECT_THAT(After({"attack"}, use), ElementsAre(0));
    Skills(unit).ClearCDDict(true);
    EXPECT_THAT(After({"attack"}, use), ElementsAre(1)) << "a refused firing is tried again";

    Arm("useSkill", "slam|roar");
    EXPECT_THAT(After({"attack", "slam", "roar"}, use), ElementsAre(0, 1, 1));
}

TEST_F(Triggers, KindsAboutTheEnemy) {
    const auto hurt = [&](float hp) { Raise<eLocalEvent::damagedHp>(unit.get(), hp, 200.0f); };
    // Of 200 points, 101 is 50.5 percent and 100 is exactly 50, which belongs to the less-than
    // kind.
    Arm("enemyHpLeftPercentLessThan", "50");
    EXPECT_THAT(After({101.f, 100.f}, hurt), ElementsAre(0, 1));
    Arm("enemyHpLeftPercentMoreThen", "50");
    EXPECT_THAT(After({101.f, 100.f}, hurt), ElementsAre(1, 0));

    AddEffect("hit", {{"damage", 60}});
    Arm("killEnemyCount", "");
    const auto victim = Monster();
    EXPECT_THAT(After({1, 2}, [&](int) { Apply("hit", unit, victim); }), ElementsAre(0, 1));
}

TEST_F(Triggers, GlobalKindsKnowWhichSideOfTheEventIsTheirs) {
    const auto other = Monster();
    for (const Global event : {Global::criticalAttack, Global::dodgeAttack, Global::breakAttack}) {
        const auto raise = [&](bool first) {
            Messenger::Broadcast(event, first ? unit.get() : other.get(), first ? other.get() : unit.get());
        };
        Arm(base::EnumName(event), "1");
        // With the value 1 the unit must be the event's first argument, with 0 its second.
        EXPECT_THAT(After({true, false}, raise), ElementsAre(1, 0));
        Arm(base::EnumName(event), "0");
        EXPECT_THAT(After({true, false}, raise), ElementsAre(0, 1));
    }
}

TEST_F(Triggers, SpiritLevelAndTimerKinds) {
    const auto transform = [&](bool entered) { Raise<eLocalEvent::transform>(entered, nullptr); };
    Arm("leaveSpirit", "");
    EXPECT_THAT(After({false}, transform), ElementsAre(1));
    Arm("enterSpirit", "");
    EXPECT_THAT(After({false}, transform), ElementsAre(0));

    Arm("timer", "1");
    // The waits add up to 3.2 s, so the timer rings at 1, 2 and 3 s, all within the second wait.
    EXPECT_THAT(After({0.9f, 2.3f}, Pass), ElementsAre(0, 3));
    Skills(unit).LoadLearnedPSkill();
    EXPECT_THAT(After({1.1f}, Pass), ElementsAre(1)) << "a reload leaves one timer";
    ASSERT_TRUE(Skills(unit).RemovePSkill(skill));
    EXPECT_THAT(After({2.f}, Pass), ElementsAre(0));

    Arm("enterLevel", "");
    // The kind fires as the hero is made, and only if a level is already active.
    EXPECT_EQ(Firings(), 0);
    ActivateLevel("{}");
    Arm("enterLevel", "");
    EXPECT_EQ(Firings(), 1);

    Arm("sneeze", "");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("triggerType")));
}

TEST_F(Triggers, EveryFiringDrawsAndTheLimitHoldsUntilAReset) {
    // Seed 100 draws 96, 15, 66, 90 and 35.
    const auto hit = [&](int) { Raise<eLocalEvent::hitted>(); };
    Arm("hittedCount", "1", 66, 2);
    // 96 is above 66 and fails; 15 passes, and so does 66 itself. The fourth hit meets the limit
    // of 2 but still uses up the 90, which is why the next draw is 35.
    EXPECT_THAT(After({1, 2, 3, 4}, hit), ElementsAre(0, 1, 1, 0));
    EXPECT_EQ(PvPRandomList::GetInst(0).Range(0, 100), 35);

    Arm("hittedCount", "1", 0, 1);
    EXPECT_THAT(After({1, 2}, hit), ElementsAre(1, 0));
    Skills(unit).ResetAllPSkill();
    EXPECT_THAT(After({1}, hit), ElementsAre(1));
}

TEST_F(Triggers, ADestroyedUnitLeavesTheGlobalBus) {
    Arm("criticalAttack", "1");
    Units().Reset();
    Step();
    // unit still holds the destroyed hero, so his pointer can be sent and his queue read.
    Messenger::Broadcast(Global::criticalAttack, unit.get(), unit.get());
    EXPECT_EQ(Firings(), 0);
}

TEST_F(Triggers, TwoAdjacentBombersEachExplodeOnceAndDieOnce) {
    AddEffect("blast", {{"damage", 200}});
    AddSkill("explode", {{"type", 2},
                         {"triggerType", "selfDead"},
                         {"maxTargets", 9},
                         {"factionAssist", "enemy#friend"},
                         {"fireEffectNamesTarget", "blast"}});
    const auto& deaths = Watch(Global::avatarDead);
    int lane = 0;
    for (const char* model : {"{}", kBare}) {
        SCOPED_TRACE(model);
        // Each model gets its own lane, so the blasts of the second round do not reach the first
        // witness.
        ++lane;
        const auto witness = Hero({.lane = lane, .attrs = R"({"hpMax": 1000})"});
        const auto first = Monster({.lane = lane, .x = 1, .row = model, .skills = {"explode"}});
        const auto second = Monster({.lane = lane, .x = 1.1f, .row = model, .skills = {"explode"}});
        // The first death sets off a blast that kills the neighbour, whose own blast then hits the
        // one already dead. The witness takes both, 1000 - 2 * 200 = 600, and neither bomber may
        // be reported dead twice.
        SetHp(first, 0);
        Pass(2);
        EXPECT_EQ(Hp(witness), 600);
        EXPECT_EQ(std::ranges::count(deaths, first), 1);
        EXPECT_EQ(std::ranges::count(deaths, second), 1);
    }
}

}  // namespace
}  // namespace Tavrin::test
