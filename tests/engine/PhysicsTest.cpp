/*
 * Tests contacts, rays, moving bodies and walkable areas on small scenes spawned from JSON.
 * Contacts reach a listener component on the collider's own object, and the listeners here write
 * them to a list that the test owns, through a pointer that must be set before the first step. For
 * the scattered scene, a plain search over all pairs works out what should be heard, and the
 * record must match it in order too.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <set>

#include "engine/ContentTest.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Navigation.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/RunningList.h"
#include "engine/time/Random.h"

namespace engine {
namespace {

using PhysicsTest = ContentTest;

class Bullet : public Component, public ContactListener {
public:
    void OnContact(Collider& other) override {
        hits->push_back(other.Node().Name());
        // The listener destroys its own object in the middle of the call, so nothing here may
        // touch a member after this line.
        if (other.Node().Name() == "wall") DestroyImmediate(&Node());
    }

    std::vector<std::string>* hits = nullptr;
};

using Heard = std::vector<std::pair<std::string, const Collider*>>;  // The listener's object, the other.

class Recorder : public Component, public ContactListener {
public:
    void OnContact(Collider& other) override { heard->emplace_back(Node().Name(), &other); }

    Heard* heard = nullptr;
};

using Overlap = std::pair<const Collider*, const Collider*>;  // The listening one first.

// Tests every listening collider against every collider of another object, in the order of the running list.
std::vector<Overlap> OverlapsOneByOne() {
    std::vector<Overlap> overlaps;
    for (const Collider* own : RunningList<Collider>::All()) {
        // Overlaps are one-way: a pair counts twice if both objects listen, once if one does, and
        // not at all if neither does.
        if (!own->Node().HasComponent<ContactListener>()) continue;
        for (const Collider* other : RunningList<Collider>::All()) {
            if (&own->Node() != &other->Node() && own->WorldVolume().Overlaps(other->WorldVolume()))
                overlaps.emplace_back(own, other);
        }
    }
    return overlaps;
}

// What the listeners should hear of the overlaps that are not among those before.
Heard Hears(const std::vector<Overlap>& overlaps, const std::vector<Overlap>& before) {
    const std::set<Overlap> old(before.begin(), before.end());
    Heard heard;
    for (const auto& [own, other] : overlaps) {
        // A pair is old only if the same two colliders met before, so a second collider of a known
        // object still counts as new.
        if (!old.contains({own, other})) heard.emplace_back(own->Node().Name(), other);
    }
    return heard;
}

// Spheres, small and wide boxes, objects with both, and colliders far off, scattered along a lane; a third of
// them listen. Every contact must be heard once, in the order of the running list, as a full search finds it.
TEST_F(PhysicsTest, ContactsBeginAsAFullSearchFindsThemAmongScatteredColliders) {
    constexpr int kColliders = 200;
    Heard heard;
    std::vector<Ref<SceneObject>> nodes;
    for (int k = 0; k < kColliders; ++k) {
        // A sphere, a box, a wide box, a sphere and a box on one object, a sphere far off.
        const int kind = k % 5;
        const float farOff = Random::Range(500.0f, 2000.0f) * (k % 2 == 0 ? 1.0f : -1.0f);
        const Vec3 position{kind == 4 ? farOff : Random::Range(-50.0f, 50.0f), Random::Range(-2.0f, 2.0f),
                            Random::Range(-1.0f, 1.0f)};
        const std::string sphere =
            fmt::format(R"("SphereCollider": {{"radius": {}}})", Random::Range(0.2f, 1.5f));
        const std::string box =
            fmt::format(R"("BoxCollider": {{"size": [{}, 1, 1]}})",
                        kind == 2 ? Random::Range(20.0f, 60.0f) : Random::Range(0.5f, 3.0f));
        const std::string colliders = kind == 3 ? sphere + ", " + box : kind == 1 || kind == 2 ? box : sphere;
        nodes.push_back(Spawn(fmt::format(R"({{"name": "n{}", "position": [{}, {}, {}], {}}})", k, position.x,
                                          position.y, position.z, colliders)));
        if (k % 3 == 0) nodes.back()->AddComponent<Recorder>()->heard = &heard;
    }

    Step();
    const std::vector<Overlap> first = OverlapsOneByOne();
    // Asks for more than one overlap per collider on average, so that the comparison does not pass
    // on a nearly empty scene.
    ASSERT_GT(first.size(), kColliders);
    EXPECT_EQ(heard, Hears(first, {}));

    heard.clear();
    // Nothing has moved, so the overlaps go on but none begins.
    Step();
    EXPECT_THAT(heard, testing::IsEmpty());

    heard.clear();
    for (const Ref<SceneObject>& node : nodes) node->Translate({Random::Range(-3.0f, 3.0f), 0, 0});
    Step();
    const Heard expected = Hears(OverlapsOneByOne(), first);
    ASSERT_THAT(expected, testing::Not(testing::IsEmpty()));
    EXPECT_EQ(heard, expected);
}

TEST_F(PhysicsTest, RaysMeetBoxesAndSpheresWithinTheirReach) {
    const Ref<Collider> box =
        Spawn(R"({"position": [10, 0], "scale": [-2, 1], "BoxCollider": {"size": [2, 2, 0]}})")
            ->GetComponent<Collider>();
    const Ref<Collider> sphere =
        Spawn(R"({"scale": 2, "SphereCollider": {"radius": 1}})")->GetComponent<Collider>();

    // The mirrored scale of -2 still makes the box 4 wide, from 8 to 12, so 11.9 hits and 12.1
    // misses. It is flat at z = 0 and so 50 away from the first rays: a reach of 49 falls short,
    // and a ray from z = 1 has already passed it.
    EXPECT_TRUE(box->Raycast({{11.9f, 0, -50}}, 100));
    EXPECT_FALSE(box->Raycast({{12.1f, 0, -50}}, 100));
    EXPECT_FALSE(box->Raycast({{10, 0, -50}}, 49));
    EXPECT_FALSE(box->Raycast({{10, 0, 1}}, 100));
    // The sphere's radius is 1 * 2. Reach is in world units however long the direction is: the
    // surface at x = -2 is 3 away from -5, so 2.9 misses, while counting in lengths of (3, 0, 0)
    // would hit.
    EXPECT_TRUE(sphere->Raycast({{-5, 1.9f, 0}, {3, 0, 0}}, 5));
    EXPECT_FALSE(sphere->Raycast({{-5, 0, 0}, {3, 0, 0}}, 2.9f));
    box->SetEnabled(false);
    EXPECT_FALSE(box->Raycast({{10, 0, -50}}, 100));
}

TEST_F(PhysicsTest, AMovingBodyHearsOfEachContactOnceAndMayDieOfIt) {
    Spawn(R"({"children": [
        {"name": "soldier", "position": [3, 0], "SphereCollider": {}},
        {"name": "ghost", "position": [5, 0], "SphereCollider": {"enabled": false}},
        {"name": "passed", "position": [5, 1.1], "BoxCollider": {}},
        {"name": "wall", "position": [7, 0], "BoxCollider": {}},
        {"name": "behind", "position": [7, 0], "BoxCollider": {}}]})");
    const Ref<SceneObject> bullet =
        Spawn(R"({"SphereCollider": {}, "Rigidbody": {"velocity": [5, 0, 0], "useGravity": false}})");
    std::vector<std::string> hits;
    bullet->AddComponent<Bullet>()->hits = &hits;
    // At 5 units a second the bullet would get to x = 10, past the wall at 7. The wall and the box
    // behind it share one place, and the bullet dies of the first, so the second must stay
    // unheard.
    Pass(2);

    EXPECT_THAT(hits, testing::ElementsAre("soldier", "wall"));
    EXPECT_FALSE(bullet);
}

TEST_F(PhysicsTest, AKinematicBodyStaysUntilItIsLetGo) {
    const Ref<SceneObject> box =
        Spawn(R"({"Rigidbody": {"velocity": [5, 0, 0], "useGravity": false, "isKinematic": true}})");
    Pass(1);
    EXPECT_EQ(box->Position(), kZero);
    box->GetComponent<Rigidbody>()->SetKinematic(false);
    Pass(1);
    EXPECT_GT(box->Position().x, 4);
    box->GetComponent<Rigidbody>()->SetKinematic(true);
    const Vec3 held = box->Position();
    Pass(1);
    EXPECT_EQ(box->Position(), held);
}

TEST_F(PhysicsTest, TheNearestWalkablePointIsOnTheNearestArea) {
    EXPECT_EQ(NavArea::NearestWalkable(kZero, 500), std::nullopt);
    Spawn(R"({"position": [10, 0], "NavArea": {"size": [4, 0, 4]}})");
    Spawn(R"({"position": [-20, 0], "NavArea": {"size": [4, 0, 4]}})");
    // The near area spans x from 8 to 12, and the other ends at -18. Clamping (0, 3, 1) to the
    // near one gives (8, 0, 1), about 8.5 away, which is why a limit of 5 finds nothing.
    EXPECT_EQ(NavArea::NearestWalkable({0, 3, 1}, 50), Vec3(8, 0, 1));
    EXPECT_EQ(NavArea::NearestWalkable({0, 3, 1}, 5), std::nullopt);
}

}  // namespace
}  // namespace engine
