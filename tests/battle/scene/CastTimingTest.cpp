/*
 * Checks when a cast hits, how its animation is timed and what is left after it ends or is cut
 * short. SetUp registers a model whose attack clip lasts one second and fires halfway, then
 * effects, skills and units, in that order because each refers to the ones before. The skills
 * quick and free play the clip with and without a cooldown, and jab hits with no animation. Tests
 * start a cast or send the model's events by hand, then watch the foe's hit points and the state
 * of the hero.
 */
#include "battle/ai/ComponentAI.h"
#include "battle/scene/ViewFixture.h"
#include "battle/scene/view/AnimationEventBehaviour.h"
#include "battle/units/AvatarManager.h"

namespace Tavrin::test {
namespace {

class CastTiming : public ViewFixture {
protected:
    void SetUp() override {
        ViewFixture::SetUp();
        // The event named fire at 0.5 seconds is what releases the hit, so the expected times
        // below follow from this clip.
        kit::SkeletonData::Add("slow", R"({"bones": [{"name": "root"}], "slots": [], "clips": {
            "idle": {"poses": [{"time": 0}, {"time": 1}]},
            "attack": {"poses": [{"time": 0}, {"time": 1}], "events": [{"time": 0.5, "name": "fire"}]}}})");
        AddTemplate("Prefab/slow", R"({"SkeletonAnimation": {"skeleton": "slow", "animation": "idle"}})");
        AddEffect("swing", {{"animation", "attack"}});
        AddEffect("cut", {{"damage", 10}});
        AddSwing("quick", 0.5f);
        AddSwing("free", 0);
        AddSkill("jab", {{"hitEffectNamesTarget", "cut"}});
        hero = Hero({.row = R"({"prefab": "slow"})", .skills = {"quick", "free", "jab"}});
        foe = Monster({.x = 1});
    }

    // The two skills differ in their cooldown alone, so any difference in timing between them
    // comes from it.
    static void AddSwing(const std::string& name, float coolDown) {
        AddSkill(
            name,
            {{"cooldown", coolDown}, {"fireEffectNamesCaster", "swing"}, {"hitEffectNamesTarget", "cut"}});
    }

    float SecondsUntilHit() const {
        int frames = 0;
        // The limit of 100 frames ends the wait if no hit comes. The result is then far outside
        // the expected times and the test fails instead of hanging.
        for (const float hp = Hp(foe); Hp(foe) == hp && frames < 100; ++frames) Step();
        return frames * kFrame;
    }

    AvatarPtr hero, foe;
};

TEST_F(CastTiming, ALongAnimationIsFittedIntoTheCoolDown) {
    ASSERT_TRUE(Skills(hero).UseSkill("quick"));
    // One second of clip has to fit into a cooldown of 0.5, so it plays at double speed and its
    // fire moves from 0.5 to 0.25 seconds.
    EXPECT_EQ(Skeleton(hero).timeScale, 2);
    EXPECT_NEAR(SecondsUntilHit(), 0.25f, 1.5f * kFrame);
    const float hp = Hp(foe);

    Pass(0.17f);
    // The foe's material value is raised to 2 by the hit, still so 0.17 seconds later, and back at
    // 1 after 0.25.
    EXPECT_EQ(Look(foe).GetFloat("_zifaguang"), 2);
    Pass(0.08f);
    EXPECT_EQ(Look(foe).GetFloat("_zifaguang"), 1);
    // Half a second has passed since the cast began, so the clip is over and the normal speed must
    // have returned.
    EXPECT_EQ(Skeleton(hero).timeScale, 1);
    EXPECT_FALSE(Skills(hero).IsSkillUsing());
    Pass(2);
    // Two more seconds bring no second loss of points, so one cast makes one hit.
    EXPECT_EQ(Hp(foe), hp);
}

TEST_F(CastTiming, WithoutACoolDownTheAnimationKeepsItsPace) {
    ASSERT_TRUE(Skills(hero).UseSkill("free"));
    EXPECT_NEAR(SecondsUntilHit(), 0.5f, 1.5f * kFrame);
}

TEST_F(CastTiming, ACancelledCastLeavesNothingBehindForTheNext) {
    // The cancelled cast is once a sped-up one and once the same skill that follows, since either
    // could leave a speed or a timer behind.
    for (const char* cancelled : {"quick", "jab"}) {
        ASSERT_TRUE(Skills(hero).UseSkill(cancelled));
        Step(2);
        Skills(hero).CancelSkill();
        hero->PlayAnimation("idle");
        // The double speed of quick must not carry over to the idle animation.
        EXPECT_EQ(Skeleton(hero).timeScale, 1);

        ASSERT_TRUE(Skills(hero).UseSkill("jab"));
        // A leftover timer from the cancelled cast would make this hit come early. It must take
        // its full 0.1 seconds.
        EXPECT_NEAR(SecondsUntilHit(), 0.1f, kFrame) << cancelled;
        Pass(0.2f);
        EXPECT_FALSE(Skills(hero).IsSkillUsing()) << cancelled;
    }
}

TEST_F(CastTiming, ACastCutShortBeforeItsFireStillTellsTheAIItsAnimationEnded) {
    AddRows("AI", R"([{"name": "polite", "type": "idle", "isDefault": 1, "stateData": "leaveAnim|attack"},
                      {"name": "flee", "type": "retreat", "prior": 2, "conds": "t=0_NoCondition"}])");
    const auto unit =
        Hero({.x = -1, .row = R"({"prefab": "slow"})", .skills = {"free"}, .inst = {.ai = "polite#flee"}});
    // Two evaluations let flee win and polite begin its leave animation, while idle is still the
    // active behaviour.
    Step(2 * ComponentAI::tickRate);
    ASSERT_EQ(unit->GetAIComponent()->ActiveAI()->AIType(), AIBase::eAIType::idle);

    // The idle behaviour waits for the end of its leave animation, which a cut-short cast stands in for.
    ASSERT_TRUE(Skills(unit).UseSkill("free"));
    // Two frames are far from the fire at 0.5 seconds, so the cast is cut before the hit.
    Step(2);
    Skills(unit).CancelSkill();
    EXPECT_EQ(unit->GetAIComponent()->ActiveAI()->AIType(), AIBase::eAIType::idle);
    // The end of the animation is reported in the following frame and not within CancelSkill, so
    // the change of behaviour needs this step.
    Step();
    EXPECT_EQ(unit->GetAIComponent()->ActiveAI()->AIType(), AIBase::eAIType::retreat);
}

TEST_F(CastTiming, AStrayTimerBlocksNothingAndAHitMayDestroyItsCaster) {
    // Without a cast the timer has nothing to time and logs an error. The cast below must still be
    // able to start.
    View(hero).StartUseSkillTimer();
    EXPECT_THAT(TakeErrors(), ElementsAre("no using skill."));

    ASSERT_TRUE(Skills(hero).UseSkill("quick"));
    // The hero is destroyed in the middle of its own hit, while the cast is still at work. What
    // follows the hit must cope with a caster that is gone.
    foe->GetEventComponent()->AddListener<eLocalEvent::damaged>(
        [this](AvatarBase*, int) { hero->OnDead(true); });
    Pass(1);
    // The test still holds its pointer to the hero, so a null check would say nothing. IsValid
    // tells that the unit has been destroyed.
    EXPECT_FALSE(AvatarBase::IsValid(hero.get()));
}

TEST_F(CastTiming, AModelsEventsReachTheCast) {
    AddTemplate("spark", "{}");
    ASSERT_TRUE(Skills(hero).UseSkill("free"));
    // The path loses its Assets/Resources/ start and its .prefab ending, and the remainder names
    // the template. The next numbers are the position beside the hero.
    Model(hero)->Call("Effect", "Assets/Resources/spark.prefab,1,2,0,0,0,0,1");
    const Object spark = hero->Owner()->Find("spark");
    ASSERT_TRUE(spark);
    ExpectAt(spark->LocalPosition(), {1, 2, 0});

    // With too few fields the event is refused as a whole and logged.
    Model(hero)->Call("Effect", "spark,1,2");
    EXPECT_THAT(TakeErrors(), ElementsAre("Animation : Effect event :Path is error: spark,1,2"));
    // The event makes the hit at once, with no time passed since the cast and long before the
    // clip's own fire.
    Model(hero)->Call("Hit");
    EXPECT_LT(Hp(foe), 100);
    Skills(hero).CancelSkill();
    // The effect belongs to the cast, so cancelling the cast removes it as well.
    EXPECT_FALSE(spark);
}

TEST_F(CastTiming, HitAndDeathSoundsOfACrowdAreHeardOnceInAWhile) {
    for (const char* sound : {"sword_Shouji", "foe_Die", "plain"}) AddTemplate(sound, "{}");
    const auto heard = [] { return AvatarManager::GetInstance().SoundRoot->ChildCount(); };
    // Seconds of wait before each, and whether it is heard; a sound takes a frame to come.
    const std::vector<std::tuple<const char*, float, bool>> cases = {
        {"sword_Shouji", 0, true}, {"sword_Shouji", 0.3f, false}, {"foe_Die", 0, true},
        {"plain", 0, true},        {"sword_Shouji", 0.15f, true}, {"foe_Die", 0.1f, false}};
    for (const auto& [sound, wait, played] : cases) {
        Pass(wait);
        const int before = heard();
        Model(hero)->Call("SoundClip", std::string(sound) + ",ignored");
        Step();
        EXPECT_EQ(heard(), before + (played ? 1 : 0)) << sound << " after " << wait;
    }
}

TEST_F(CastTiming, ACameraAnimationHoldsTheOthersStill) {
    Model(hero)->Call("CamAnimStart");
    // The foe asks while the hero's camera animation is running. The hero keeps moving and the foe
    // is held, so the first one to start has the say.
    Model(foe)->Call("CamAnimStart");
    EXPECT_TRUE(hero->Agent()->AnimEnable());
    EXPECT_FALSE(foe->Agent()->AnimEnable() || foe->Agent()->Enabled());
    Model(hero)->Call("CamAnimEnd");
    EXPECT_TRUE(foe->Agent()->AnimEnable() && foe->Agent()->Enabled());
    // The foe's request was not kept for later: once the hero's animation ends, none is playing
    // and the foe is free again.
    EXPECT_FALSE(AnimationEventBehaviour::IsCamAnimPlaying());
}

}  // namespace
}  // namespace Tavrin::test
