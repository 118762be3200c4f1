/*
 * Applies single effects and checks what they do to their owner, their caster and the pool over
 * their whole life. The tests write SkillEffect rows, start them with Apply, move time on with
 * Step or Pass, and then read hit points, attack or states. An effect strikes as soon as it is
 * applied but joins its owner's list in a later step, so some tests call Step before the next act
 * and others leave it out on purpose. The numbers rest on a hero with 100 attack and on units with
 * 100 hit points.
 */
#include "battle/ai/ComponentAI.h"
#include "battle/units/CombatInstInfo.h"
#include "battle/units/effects/EffectExpression.h"
#include "battle/units/effects/objects/SEAssistSummon.h"
#include "battle/units/skills/SkillFixture.h"
#include "core/GameManager.h"
#include "engine/time/Time.h"

namespace Tavrin::test {
namespace {

class EffectLife : public SkillFixture {
protected:
    void SetUp() override {
        SkillFixture::SetUp();
        // Strikes land at 0, 1, 2 and 3 s, so a full run takes 40. The sleeper test relies on
        // damageSource being set here and absent from hit.
        AddEffect("poison", {{"damage", 10}, {"intervalTime", 1}, {"durTime", 3.5}, {"damageSource", "dot"}});
        AddEffect("hit", {{"damage", 10}});
        hero = Hero({.attrs = R"({"atk": 100})"});
        enemy = Monster({.x = 1});
    }

    // Refills the target first, so it can run twice in one test. The bound of 1000 stops an effect
    // that never ends; 3.5 s at 36 steps a second is 126.
    int FramesOfPoison() {
        SetHp(enemy, 100);
        const auto poison = Apply("poison", hero, enemy);
        int frames = 0;
        for (; poison->InUse() && frames < 1000; ++frames) Step();
        EXPECT_EQ(Hp(enemy), 60);
        return frames;
    }

    AvatarPtr hero;
    AvatarPtr enemy;
};

TEST_F(EffectLife, PoisonTakesFortyAndAQuarterOfTheFramesAtSpeedFour) {
    const int normal = FramesOfPoison();
    EXPECT_NEAR(normal, 3.5 * 36, 1);
    engine::Time::SetScale(4);
    Step();
    EXPECT_NEAR(FramesOfPoison(), normal / 4.0, 1);
}

TEST_F(EffectLife, PoisonFreezesOnPauseAndDoesNotWakeASleeper) {
    AddEffect("lullaby", {{"skillState", "sleep"}, {"durTime", 60}});
    Apply("lullaby", hero, enemy);
    Apply("poison", hero, enemy);
    // Strikes at 0 and 1 s leave 80. The five paused seconds must not count, so those due at 2 and
    // 3 s fall in the last wait and leave 60.
    Pass(1.5f);
    GameManager::GetInstance().SetPause(true);
    Pass(5);
    EXPECT_EQ(Hp(enemy), 80);
    GameManager::GetInstance().SetPause(false);
    Pass(3);
    EXPECT_EQ(Hp(enemy), 60);
    EXPECT_TRUE(IsIn(enemy, State::sleep));
    Apply("hit", hero, enemy);
    EXPECT_FALSE(IsIn(enemy, State::sleep));
}

TEST_F(EffectLife, APoisonWhoseCasterHasGoneTakesNoMoreYetEndsAndLetsItGo) {
    AddEffect("venom", {{"damage", "caster_atk/10"}, {"intervalTime", 1}, {"durTime", 3.5}});
    // With nothing to fade out, it leaves the field as it dies.
    AvatarPtr poisoner = Hero({.attrs = R"({"atk": 100})", .row = kBare});
    const auto venom = Apply("venom", poisoner, enemy);
    EXPECT_TRUE(Flashing(enemy));
    Pass(0.5f);
    EXPECT_EQ(Hp(enemy), 90);
    SetHp(poisoner, 0);
    Step();
    // Gives up the test's own reference and keeps a weak one, so the last check can tell whether
    // anything else still holds the caster.
    const std::weak_ptr<AvatarBase> caster = std::exchange(poisoner, nullptr);
    EXPECT_EQ(venom->GetCasterAvatar(), nullptr);

    bool flashed = false;
    // 117 steps are 3.25 s, which together with the 0.5 s above passes the end at 3.5 s and the
    // strikes due at 1, 2 and 3 s.
    for (int frame = 0; frame < 36 * 3 + 9; ++frame) {
        Step();
        flashed = flashed || Flashing(enemy);
    }
    EXPECT_EQ(Hp(enemy), 90);
    EXPECT_FALSE(flashed);
    EXPECT_FALSE(venom->InUse());
    // The victim's grudge is the one link that stays.
    enemy->GetAIComponent()->UserData().hatredEnemy = nullptr;
    EXPECT_TRUE(caster.expired());
}

// The second cast comes at 1 s, and the last reading at 2.5 s falls between the end of the first
// (2 s) and of the second (3 s). override puts the second in place of the first, so 150 lasts;
// abandon drops the second, so attack is back at 100; stack keeps both, giving 200 and then 150.
TEST_F(EffectLife, TheMutexDecidesWhatASecondCastDoes) {
    struct Case {
        const char* mutex;
        float withBoth;
        float afterTheFirstWouldEnd;
    };
    for (const Case& c : {Case{"override", 150, 150}, {"abandon", 150, 100}, {"stack", 200, 150}}) {
        SCOPED_TRACE(c.mutex);
        AddEffect(c.mutex, {{"buffAttr", "atk|p_0.5"}, {"durTime", 2}, {"mutex", c.mutex}});
        EXPECT_EQ(Atk(hero), 100);
        Apply(c.mutex, hero, hero);
        EXPECT_EQ(Atk(hero), 150);
        Pass(1);
        Apply(c.mutex, hero, hero);
        EXPECT_EQ(Atk(hero), c.withBoth);
        Pass(1.5f);
        EXPECT_EQ(Atk(hero), c.afterTheFirstWouldEnd);
        Pass(1);
    }
}

// Both casts of a count, because neither sees the other before the Step. Then b finds the group
// taken and is refused: 100 + 1 + 1 = 102.
TEST_F(EffectLife, AGroupSharesOneMutexWhichEffectsOfOneFrameMiss) {
    for (const char* name : {"a", "b"}) {
        AddEffect(name, {{"buffAttr", "atk|a_1"}, {"durTime", 9}, {"mutex", "abandon"}, {"mutexGroup", "g"}});
    }
    Apply("a", hero, hero);
    Apply("a", hero, hero);
    Step();
    Apply("b", hero, hero);
    EXPECT_EQ(Atk(hero), 102);
}

TEST_F(EffectLife, TheFactionCellDecidesWhoGetsAnEffect) {
    const auto ally = Hero();
    // The flags follow the loop's order of hero, ally, enemy, with hero casting. friend leaves out
    // the caster himself.
    const std::pair<const char*, std::vector<bool>> cases[] = {{"", {false, false, false}},
                                                               {"self", {true, false, false}},
                                                               {"friend", {false, true, false}},
                                                               {"enemy#self", {true, false, true}}};
    for (const auto& [cell, expected] : cases) {
        const std::string name = std::string("for:") + cell;
        AddEffect(name, {{"factionAssist", cell}});
        std::vector<bool> taken;
        for (const auto& unit : {hero, ally, enemy}) taken.push_back(Apply(name, hero, unit)->InUse());
        EXPECT_EQ(taken, expected) << cell;
    }
}

// On a scale of 100 the samples are 50.5 and 51.5. The first still passes a rate of 50, so the
// draw acts as a whole number, and one equal to the rate is enough.
TEST_F(EffectLife, ARatePassesDrawsUpToAndIncludingItself) {
    AddEffect("chancy", {{"rate", 50}});
    engine::Random::SetSource([] { return 0.505; });
    EXPECT_TRUE(Apply("chancy", hero, enemy)->InUse());
    engine::Random::SetSource([] { return 0.515; });
    EXPECT_FALSE(Apply("chancy", hero, enemy)->InUse());
}

TEST_F(EffectLife, ARandomDelayComesFromTheSharedGenerator) {
    // The first sample of seed 100 is 0.969, so the delay is 4.9 s.
    AddEffect("fuse", {{"damage", 10}, {"delayTime", "random(2,5)"}});
    Apply("fuse", hero, enemy);
    // 2 + 3 * 0.969 is 4.907, and the two waits end just before and just after it, at 4.8 and 5.0
    // s.
    Pass(4.8f);
    EXPECT_EQ(Hp(enemy), 100);
    Pass(0.2f);
    EXPECT_EQ(Hp(enemy), 90);
}

TEST_F(EffectLife, FollowUpsKeepTheirCasterThroughAChain) {
    // With no duration, first ends at once and splits: the enemy gets second and hit, the hero
    // gets hit, and the entry without a colon is reported without stopping the one after it.
    AddEffect("first", {{"endCreateNewEffect", "owner:second|hit#broken#caster:hit"}});
    AddEffect("second", {{"durTime", 0.5}, {"endCreateNewEffect", "owner:third"}});
    AddEffect("third", {{"damage", "caster_atk/5"}});
    Apply("first", hero, enemy);
    Pass(1);
    // hit takes 10 and third takes 100 / 5 = 20. That 20 needs the hero as caster all along the
    // chain, since the enemy's own attack is 0.
    EXPECT_EQ(Hp(enemy), 70);
    EXPECT_EQ(Hp(hero), 90);
    EXPECT_THAT(TakeErrors(), ElementsAre("CheckToCreateNewEffect error : broken"));
}

TEST_F(EffectLife, AnOldOwnerCannotEndTheNextUseOfItsEffect) {
    AddEffect("boon", {{"buffAttr", "atk|a_10"}, {"durTime", 9}, {"deadEnd", 1}});
    const auto first = Apply("boon", enemy, enemy);
    Step();
    first->ClearSkillEffect();
    // The rest proves something only if the cleared object is reused. Were it still tied to the
    // enemy, his death would end it through deadEnd and cost the hero his 10 attack.
    ASSERT_EQ(Apply("boon", hero, hero), first) << "the same pooled object";
    SetHp(enemy, 0);
    Step();
    EXPECT_EQ(Atk(hero), 110);
}

TEST_F(EffectLife, AnEffectThatEndsBeforeItHasJoinedDoesNotStayListed) {
    Apply("poison", hero, enemy)->ClearSkillEffect();
    Step();
    EXPECT_THAT(Skills(enemy).SkillEffects(), IsEmpty());
}

TEST_F(EffectLife, AnEffectThatNeverStartedUndoesNothing) {
    AddRow("SkillState", {{"name", "anti_coma"}, {"coma", 2}});
    AddEffect("stun", {{"skillState", "coma"}, {"durTime", 9}});
    AddEffect("ward", {{"skillState", "anti_coma"}, {"durTime", 9}});
    AddEffect("refused", {{"skillState", "coma"}, {"tmpHealCoef", 0.5}, {"durTime", 0.1}});
    AddEffect("late", {{"faction", "player"}, {"tmpHealCoef", 0.5}, {"delayTime", 5}});
    // stun goes in before ward, which then bars refused. When refused runs out after 0.1 s, it
    // must not lift the coma that stun still holds, nor shift a healCoef it did not change.
    for (const char* name : {"stun", "ward", "refused"}) Apply(name, hero, enemy);
    Apply("late", hero, enemy)->ClearSkillEffect();
    Pass(0.5f);
    EXPECT_TRUE(IsIn(enemy, State::coma));
    EXPECT_EQ(Attrs(enemy).healCoef, 1);
    EXPECT_EQ(enemy->GetFactionComponent()->CurFaction(), "evil");
}

TEST_F(EffectLife, EachCauseEndsOnlyTheEffectsThatGiveWayToIt) {
    const std::pair<const char*, void (EffectHolder::*)()> causes[] = {
        {"breakEnd", &EffectHolder::RemoveAllEffetByBreak},
        {"hittedEnd", &EffectHolder::RemoveAllEffetByHitted},
        {"deadEnd", &EffectHolder::RemoveAllEffetByDead},
        {"spiritChange", &EffectHolder::RemoveAllEffetBySpiriteChange}};
    for (const auto& [column, remove] : causes) {
        AddEffect(column, {{column, 1}, {"buffAttr", "atk|a_1"}, {"durTime", -1}});
        Apply(column, hero, enemy);
    }
    Pass(1);
    // Four effects add 1 each to an attack of 0, and each call must take away exactly one, leaving
    // 3, 2, 1 and 0.
    float left = 4;
    for (const auto& [column, remove] : causes) {
        (Skills(enemy).*remove)();
        EXPECT_EQ(Atk(enemy), --left) << column;
    }
}

// No Step follows Apply, so the effect is not listed yet when its owner goes. The coefficient is
// not read from the unit, so a missed end or a renewal would leave it at 1.5.
TEST_F(EffectLife, DestructionEndsEvenAnEffectThatWaitsToJoinAndRenewsItself) {
    AddEffect("well", {{"feiRecover", 0.5}, {"durTime", 9}, {"endCreateNewEffect", "owner:well"}});
    Apply("well", hero, hero);
    EXPECT_EQ(CombatInstInfo::feiRecoverCoeff(), 1.5f);
    const std::weak_ptr<AvatarBase> watched = std::exchange(hero, nullptr);
    Units().Reset();
    Step(2);
    EXPECT_EQ(CombatInstInfo::feiRecoverCoeff(), 1);
    EXPECT_TRUE(watched.expired());
}

// The first hit leaves 40 of 100, and the next, 0.1 s later, kills. The bare model leaves the
// field as it dies, so the owner goes while the effect is still working on it, and the buff must
// not stay behind.
TEST_F(EffectLife, AnEffectMayDestroyItsOwnerInTheMiddleOfItsStart) {
    AddEffect("doom", {{"damage", 60}, {"buffAttr", "atk|a_1"}, {"intervalTime", 0.1}, {"durTime", 9}});
    const auto frail = Monster({.row = kBare});
    const auto doom = Apply("doom", hero, frail);
    Pass(0.3f);
    EXPECT_FALSE(AvatarBase::IsValid(frail.get()));
    EXPECT_FALSE(doom->InUse());
    EXPECT_EQ(Atk(frail), 0);
}

TEST_F(EffectLife, AnAssistHoldsBackTheHandBackUntilItsLastStep) {
    AddEffect("call", {{"durTime", 0}});
    const auto effect = Apply("call", hero, hero);
    // With a durTime of 0 the effect would have no reason to last; the assist keeps it in use. The
    // first reading, at 0.3 s, is inside the 0.5 s gap and the last, at 0.8 s, is past it.
    SEAssistSummon assist(
        *effect, {.steps = {{.gap = 0.5f, .attrCoeff = 0.5f, .inheritFaction = true}, {}}, .totalCount = 1});
    effect->AddAssist(&assist);
    Pass(0.3f);
    EXPECT_TRUE(effect->InUse());
    assist.SetUpServant(*enemy, 0);
    EXPECT_EQ(Atk(enemy), 50);
    EXPECT_EQ(enemy->GetFactionComponent()->CurFaction(), "player");
    Pass(0.5f);
    EXPECT_FALSE(effect->InUse());
}

TEST_F(EffectLife, ExpressionsReadBothUnitsAndFollowTheirChanges) {
    const auto effect = Apply("poison", hero, enemy);
    const auto value = [&](const EffectExpression& text) {
        return effect->Evaluate(text, hero.get(), enemy.get());
    };
    // The first is 150 + 100. ^ binds tighter than /, so the third is 10000 / 100. caster_hp_max
    // comes to 1 for the unhurt hero.
    const std::pair<const char*, float> cases[] = {{"caster_atk*1.5+target_hpMax", 250},
                                                   {"1.5^2", 2.25f},
                                                   {"caster_atk^2/caster_atk", 100},
                                                   {"caster_hp_max+1", 2},
                                                   {"", 0}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(value(EffectExpression(text)), expected) << text;

    const EffectExpression half("target_hp/2");
    EXPECT_EQ(value(half), 45);
    SetHp(enemy, 50);
    EXPECT_EQ(value(half), 25);
}

TEST_F(EffectLife, ARowWithAnUnknownStateOrFactionMakesNoEffect) {
    AddEffect("a", {{"skillState", "dizzy"}});
    AddEffect("b", {{"faction", "pirates"}});
    AddEffect("c", {{"particle", "name|x#name|y"}});
    for (const char* name : {"a", "b", "c"}) EXPECT_EQ(Apply(name, hero, enemy), nullptr) << name;
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("dizzy"), HasSubstr("pirates"), HasSubstr("twice")));
}

}  // namespace
}  // namespace Tavrin::test
