#include <gmock/gmock.h>

#include "engine/ContentTest.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Navigation.h"

namespace engine {
namespace {

using PhysicsTest = ContentTest;

class Bullet : public Component, public ContactListener {
public:
    void OnContact(Collider& other) override {
        hits->push_back(other.Node().Name());
        if (other.Node().Name() == "wall") DestroyImmediate(&Node());
    }

    std::vector<std::string>* hits = nullptr;
};

TEST_F(PhysicsTest, RaysMeetBoxesAndSpheresWithinTheirReach) {
    const Ref<Collider> box =
        Spawn(R"({"position": [10, 0], "scale": [-2, 1], "BoxCollider": {"size": [2, 2, 0]}})")
            ->GetComponent<Collider>();
    const Ref<Collider> sphere =
        Spawn(R"({"scale": 2, "SphereCollider": {"radius": 1}})")->GetComponent<Collider>();

    EXPECT_TRUE(box->Raycast({{11.9f, 0, -50}}, 100));
    EXPECT_FALSE(box->Raycast({{12.1f, 0, -50}}, 100));
    EXPECT_FALSE(box->Raycast({{10, 0, -50}}, 49));
    EXPECT_FALSE(box->Raycast({{10, 0, 1}}, 100));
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
    Pass(2);

    EXPECT_THAT(hits, testing::ElementsAre("soldier", "wall"));
    EXPECT_FALSE(bullet);
}

TEST_F(PhysicsTest, TheNearestWalkablePointIsOnTheNearestArea) {
    EXPECT_EQ(NavArea::NearestWalkable(kZero, 500), std::nullopt);
    Spawn(R"({"position": [10, 0], "NavArea": {"size": [4, 0, 4]}})");
    Spawn(R"({"position": [-20, 0], "NavArea": {"size": [4, 0, 4]}})");
    EXPECT_EQ(NavArea::NearestWalkable({0, 3, 1}, 50), Vec3(8, 0, 1));
    EXPECT_EQ(NavArea::NearestWalkable({0, 3, 1}, 5), std::nullopt);
}

}  // namespace
}  // namespace engine
