/*
 * Tests skeletons, flip books, particles and spawn pools by building objects from JSON templates
 * and letting test time pass in frames. Animation events end up in an Ear component, whose list of
 * words shows which events fired, how often and in what order. The pool tests keep references to
 * what they spawned, so that they can tell reused, destroyed and idle instances apart.
 */
#include <gmock/gmock.h>

#include "engine/EngineTest.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Fields.h"
#include "engine/resources/Resources.h"
#include "kit/animation/Animator.h"
#include "kit/animation/SkeletonAnimation.h"
#include "kit/particles/ParticleSystem.h"
#include "kit/pool/SpawnPool.h"

namespace kit {
namespace {

using engine::Ref;
using engine::SceneObject;
using testing::ElementsAre;

class Ear : public engine::Component {
public:
    // Makes Hear callable by name, which the "method" of a flip book event relies on.
    void Describe(engine::Fields& fields) override { fields.Method("Hear", this, &Ear::Hear); }
    void Hear(const std::string& word) { heard.push_back(word); }

    std::vector<std::string> heard;
};
// Lets a template create the component through its "Ear" key.
ENGINE_COMPONENT(Ear);

class AnimationTest : public engine::EngineTest {
protected:
    static Ref<SceneObject> Template(std::string_view json) {
        engine::Resources::AddTemplate("Thing", base::Json::Parse(json));
        return engine::Resources::LoadTemplate("Thing");
    }

    void MakeSoldier() {
        // The hand is 20 pixels from the root, which is 2 units at 10 pixels a unit. The attack
        // turns the root to 90 degrees within a second and so carries the hand from (2, 0) to (0,
        // 2).
        SkeletonData::Add("soldier", R"({"pixelsPerUnit": 10,
            "bones": [{"name": "root"}, {"name": "hand", "parent": "root", "x": 20}],
            "clips": {"idle": {"poses": [{"time": 0}, {"time": 1}], "events": [{"time": 0.5, "name": "breath"}]},
                      "attack": {"poses": [{"time": 0}, {"time": 1, "bones": {"root": [90]}}],
                                 "events": [{"time": 0.5, "name": "fire"}]}}})");
        const Ref<SceneObject> node = Instantiate(Template(R"({"Ear": {},
            "SkeletonAnimation": {"skeleton": "soldier", "animation": "idle"},
            "children": [{"name": "socket", "position": [1, 0], "MirrorWithSkeleton": {}},
                         {"name": "torch", "BoneFollower": {"skeleton": "..", "bone": "hand"}}]})"));
        soldier = node->GetComponent<SkeletonAnimation>();
        ear = node->GetComponent<Ear>();
        soldier->onEvent += {ear.Get(), &Ear::Hear};
    }

    Ref<SkeletonAnimation> soldier;
    Ref<Ear> ear;
};

// The parameters are held by value because the coroutine outlives the call that starts it; the
// counter behind the pointer must live until the event has come.
engine::Routine CountFire(Ref<SkeletonAnimation> skeleton, int* count) {
    co_await skeleton->WaitForEvent("fire");
    ++*count;
}

TEST_F(AnimationTest, AnEventFiresOnceEvenWhenOneFrameStepsOverTheWholeClip) {
    MakeSoldier();
    // At 60 the whole wait is 1.7 / 60, about 0.028 seconds, yet the animation still goes through
    // 1.7 seconds of its own time.
    for (const float timeScale : {1.0f, 60.0f}) {
        int hits = 0;
        ear->heard.clear();
        soldier->timeScale = timeScale;
        soldier->SetAnimation("attack", false);
        // Idle follows after 1 second, so its breath comes at 1.5, within the 1.7 that pass; the
        // next one would come at 2.5.
        soldier->AddAnimation("idle", true, 1);
        engine::StartDetached(CountFire(soldier, &hits));
        Pass(1.7f / timeScale);
        EXPECT_EQ(hits, 1);
        EXPECT_THAT(ear->heard, ElementsAre("fire", "breath"));
        EXPECT_EQ(soldier->CurrentAnimation(), "idle");
    }
    EXPECT_FALSE(soldier->SetAnimation("dance", true));
}

// A socket follows each flip in the frame of it, also one that comes after many frames without a flip.
TEST_F(AnimationTest, SocketsAndFollowersGoWithThePoseAndTheFlip) {
    MakeSoldier();
    const Ref<SceneObject> socket = soldier->Node().Find("socket");
    soldier->SetFlipX(true);
    Step();
    EXPECT_EQ(socket->Position().x, -1);
    EXPECT_EQ(socket->WorldScale().x, -1);
    EXPECT_TRUE(engine::Near(soldier->Node().Find("torch")->Position(), {-2, 0, 0}));
    // Played once, the attack holds its last pose. The hand is then straight above the root, where
    // the flip has no x to negate.
    soldier->SetAnimation("attack", false);
    Pass(2);
    EXPECT_TRUE(engine::Near(soldier->Node().Find("torch")->Position(), {0, 2, 0}));

    soldier->SetFlipX(false);
    Step();
    EXPECT_EQ(socket->Position().x, 1);
    EXPECT_EQ(socket->WorldScale().x, 1);
}

TEST_F(AnimationTest, AFlipBookPlaysFramesTracksAndEventsAndRestartsWhenReused) {
    const Ref<SceneObject> node = Instantiate(Template(R"({"Ear": {}, "SpriteRenderer": {},
        "Animator": {"playOnEnable": "anim", "clips": {"anim": {"duration": 1, "frames": ["a", "b"],
            "tracks": [{"property": "y", "keys": [[0, 0], [1, 4]]}],
            "events": [{"time": 0.5, "method": "Hear", "argument": "bang"}]}}}})"));
    // At 0.75 of a second the second of two frames is showing, and y is 0.75 of the way from 0 to
    // 4, which is 3.
    Pass(0.75f);
    EXPECT_EQ(node->GetComponent<engine::SpriteRenderer>()->sprite, "b");
    EXPECT_NEAR(node->Position().y, 3, 0.01f);
    Pass(2);
    EXPECT_THAT(node->GetComponent<Ear>()->heard, ElementsAre("bang"));
    // Enabling starts the clip again at its first frame, with no step in between.
    node->SetActive(false);
    node->SetActive(true);
    EXPECT_EQ(node->GetComponent<engine::SpriteRenderer>()->sprite, "a");
}

TEST_F(AnimationTest, ParticlesLiveUntilTheLastOneEmittedIsOld) {
    const auto sparks =
        Instantiate(Template(R"({"ParticleSystem": {"burst": 5, "rate": 10, "duration": 0.55}})"))
            ->GetComponent<ParticleSystem>();
    // The burst gives 5 particles and 0.55 seconds at 10 a second give 5 whole ones more. They
    // outlive the emission: some are left at 1.25 seconds, none at 1.75.
    Pass(0.75f);
    EXPECT_EQ(sparks->ParticleCount(), 10);
    Pass(0.5f);
    EXPECT_TRUE(sparks->IsAlive());
    Pass(0.5f);
    EXPECT_FALSE(sparks->IsAlive());
}

TEST_F(AnimationTest, APoolReusesCullsAndForgetsInstances) {
    const Ref<SpawnPool> pool = SpawnPool::Create("pool");
    pool->AddTemplate(*Template("{}"), {.cullDespawned = true});
    std::vector<Ref<SceneObject>> things;
    for (int i = 0; i < 6; ++i) things.push_back(pool->Spawn("Thing", engine::kZero));
    for (const auto& thing : things) EXPECT_TRUE(pool->Despawn(thing));
    // A second despawn of the same instance is refused, so it cannot be idle twice.
    EXPECT_FALSE(pool->Despawn(things[0]));

    // The last one returned would be the next one out; with it destroyed, the pool must pass over
    // it to things[4].
    DestroyImmediate(things[5]);
    EXPECT_EQ(pool->Spawn("Thing", engine::kUp), things[4]);
    EXPECT_EQ(things[4]->Position(), engine::kUp);
    // Four are idle now, things[0] to things[3]. Culling thins them out over time and leaves the
    // spawned one alone.
    Pass(9);
    EXPECT_EQ(pool->IdleCount("Thing"), 2);
    Pass(9);
    EXPECT_EQ(pool->IdleCount("Thing"), 1);
    EXPECT_EQ(pool->SpawnedCount(), 1);
}

TEST_F(AnimationTest, APoolForgetsSpawnedInstancesDestroyedFromOutside) {
    const Ref<SpawnPool> pool = SpawnPool::Create("pool");
    pool->AddTemplate(*Template("{}"), {});
    std::vector<Ref<SceneObject>> things;
    const auto spawn = [&](int count) {
        for (int i = 0; i < count; ++i) things.push_back(pool->Spawn("Thing", engine::kZero));
    };
    spawn(40);
    // Destroys the 20 even ones of the first 40 behind the pool's back; 20 are left, and 40 more
    // make 60.
    for (int i = 0; i < 40; i += 2) DestroyImmediate(things[i]);
    EXPECT_EQ(pool->SpawnedCount(), 20);
    spawn(40);
    EXPECT_EQ(pool->SpawnedCount(), 60);

    for (int i = 0; i < 80; ++i) {
        const bool destroyed = i < 40 && i % 2 == 0;
        EXPECT_EQ(pool->IsSpawned(things[i]), !destroyed) << i;
        // Of the 27 multiples of 3 below 80, the 7 that are even and below 40 are already
        // destroyed, so 20 despawns succeed.
        if (i % 3 == 0) EXPECT_EQ(pool->Despawn(things[i]), !destroyed) << i;
    }
    EXPECT_EQ(pool->SpawnedCount(), 60 - 20);
    EXPECT_FALSE(pool->IsSpawned(things[3]));
    EXPECT_TRUE(pool->IsSpawned(things[79]));
}

}  // namespace
}  // namespace kit
