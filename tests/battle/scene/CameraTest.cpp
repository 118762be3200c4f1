/*
 * Checks where the battle camera stands, how it glides to new settings and how animations, hits
 * and falling buildings move it. Follow builds a bare camera with a target at the origin, while
 * TheGamesCamera takes the one from the start scene. Both let two frames pass before handing out
 * the camera. The tests then measure its distance from a resting position, and most expect it back
 * there once the movement is over.
 */
#include "battle/scene/ViewFixture.h"
#include "battle/scene/camera/CameraAnimationBehaviour.h"
#include "battle/scene/camera/CameraBehaviour.h"
#include "battle/scene/camera/CameraPathTools.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"

namespace Tavrin::test {
namespace {

class BattleCamera : public ViewFixture {
protected:
    // This is where the bare camera settles with its own settings: 11.5 away from the target and
    // 10.39 above it.
    static constexpr engine::Vec3 kRest{0, 10.39f, 11.5f};

    static CameraBehaviour& Follow() {
        // The camera finds its target by the node's name, so TheTarget must match the name of the
        // first child.
        Make(R"({"children": [{"name": "Target"},
            {"tag": "MainCamera", "Camera": {"fieldOfView": 40}, "CameraBehaviour": {"TheTarget": "Target"}}]})");
        Step(2);
        return *CameraBehaviour::instance();
    }

    // The battle camera of the start scene, with what it follows.
    static CameraBehaviour& TheGamesCamera() {
        const base::Json scene = engine::Resources::ExpandedTemplate("Scenes/Start");
        base::Json children = base::Json::Array();
        for (const base::Json& child : scene["children"].Items()) {
            // Just the camera and its target are kept, so the scene's own settings are tested
            // without bringing the rest of the scene to life.
            if (child["name"].AsString() == "Main Camera" || child["name"].AsString() == "Camera Target")
                children.Add(child);
        }
        engine::Resources::AddTemplate("Made", base::Json::Object({{"children", children}}));
        engine::Instantiate(engine::Resources::LoadTemplate("Made"));
        Step(2);
        return *CameraBehaviour::instance();
    }

    // The farthest the camera gets from where it stands over so many frames.
    static float Swing(const CameraBehaviour& camera, engine::Vec3 rest, int frames) {
        float widest = 0;
        // The distance is taken before each step, so the position after the last step is not part
        // of the result. The callers that care about it check it separately.
        for (int frame = 0; frame < frames; ++frame, Step())
            widest = std::max(widest, engine::Distance(camera.Node().Position(), rest));
        return widest;
    }
};

TEST_F(BattleCamera, ItStandsOffItsTargetAndGlidesUntilTheDistancesMeet) {
    CameraBehaviour& camera = Follow();
    ExpectAt(camera.Node().Position(), kRest);

    // The distance has 6 to go, from 11.5 to 5.5, and the last argument 2 makes that take half a
    // second. After 0.25 seconds 3 are done, which gives 8.5.
    camera.SetCameraData(5.5f, 0, 0, 180, 0, 2);
    Pass(0.25f);
    EXPECT_NEAR(camera.CameraDataCurrent().Dist, 8.5f, 0.01f);
    Pass(0.5f);
    ExpectAt(camera.Node().Position(), {0, 3, 5.5f});

    // The distance is already 5.5 here, and the glide ends when the distances agree. The angle
    // therefore gets about 1 degree on its way to 36 and stops, even though a whole second passes.
    camera.SetCameraData(5.5f, 0, 36, 180, 0, 1);
    Pass(1);
    EXPECT_NEAR(camera.CameraDataCurrent().XDegree, 1, 0.01f);
}

TEST_F(BattleCamera, AMoveGoesOutAndBackAndTheFirstAnimationBringsTheHitShake) {
    const CameraBehaviour& camera = Follow();
    Pass(0.5f);
    EXPECT_FALSE(CameraAnimationBehaviour::ShakeHit());
    // Without EffectAllPlayer the animation is removed and does not touch the camera. It is made
    // beside the other one to show that the movement seen comes from that one.
    const Object foreign = Make(R"({"CameraAnimationBehaviour": {}})");
    const Object move = Make(R"({"CameraAnimationBehaviour": {"EffectAllPlayer": true}})");
    Pass(1);
    EXPECT_FALSE(foreign);
    // After a second the camera is near the height of its move, 3 above rest with the view widened
    // from 40 to 60. By 1.7 seconds it has returned and the animation object is gone.
    EXPECT_NEAR(camera.Node().Position().y, kRest.y + 3, 0.2f);
    EXPECT_NEAR(engine::Camera::Main()->fieldOfView, 60, 1.5f);

    Pass(0.7f);
    EXPECT_FALSE(move);
    ExpectAt(camera.Node().Position(), kRest);
    EXPECT_EQ(engine::Camera::Main()->fieldOfView, 40);
    // The hit shake did not exist before the first animation was made. It is left switched off,
    // waiting for a hit.
    ASSERT_TRUE(CameraAnimationBehaviour::ShakeHit());
    EXPECT_FALSE(CameraAnimationBehaviour::ShakeHit()->Node().ActiveSelf());
}

TEST_F(BattleCamera, AHerosHitJoltsTheBattleViewBrieflyAndAFoesDoesNot) {
    const CameraBehaviour& camera = TheGamesCamera();
    const engine::Vec3 rest = camera.Node().Position();
    ExpectAt(rest, {0, -0.2f, -100});
    // This second gives the hit shake time to be there and to come to rest, so that the first
    // strike finds it ready.
    Pass(1);
    ASSERT_TRUE(CameraAnimationBehaviour::ShakeHit());
    EXPECT_FALSE(CameraAnimationBehaviour::ShakeHit()->Node().ActiveSelf());
    ExpectAt(camera.Node().Position(), rest);

    AddEffect("cut", {{"damage", 1}});
    AddSkill("jab", {{"hitEffectNamesTarget", "cut"}});
    const AvatarPtr hero = Hero({.skills = {"jab"}});
    const AvatarPtr foe = Monster({.x = 1, .skills = {"jab"}});
    // The second strike shows that the shake can be used again after it has switched itself off.
    for (int strike = 0; strike < 2; ++strike) {
        ASSERT_TRUE(Skills(hero).UseSkill("jab"));
        const float widest = Swing(camera, rest, 20);
        EXPECT_GT(widest, 0.05f) << "strike " << strike;
        EXPECT_LT(widest, 0.2f) << "strike " << strike;
        ExpectAt(camera.Node().Position(), rest);
        EXPECT_FALSE(CameraAnimationBehaviour::ShakeHit()->Node().ActiveSelf());
    }

    ASSERT_TRUE(Skills(foe).UseSkill("jab"));
    EXPECT_EQ(Swing(camera, rest, 20), 0);
    // The hero lost points, so the foe's strike did land and the still camera is not due to a
    // miss.
    EXPECT_LT(Hp(hero), 100);
}

TEST_F(BattleCamera, AFallenBuildingShakesTheViewHarderThanAHit) {
    const CameraBehaviour& camera = TheGamesCamera();
    const engine::Vec3 rest = camera.Node().Position();
    Pass(1);
    SetHp(Building(), 0);
    const float widest = Swing(camera, rest, 30);
    // The bounds sit above those of a hit, 0.15 to 0.3 against 0.05 to 0.2, though they overlap a
    // little.
    EXPECT_GT(widest, 0.15f);
    EXPECT_LT(widest, 0.3f);
    ExpectAt(camera.Node().Position(), rest);
}

TEST_F(BattleCamera, AShakeDiesDownAndEndsWithTheCamera) {
    CameraBehaviour& camera = Follow();
    const Object shake = Make(R"({"CameraAnimationBehaviour": {"EffectAllPlayer": true, "Shake": true}})");
    const auto swing = [&] {
        float widest = 0;
        // The shake is measured on its own node and not on the camera. Each call steps eight
        // frames and keeps the peak, so two calls in a row compare neighbouring stretches of time.
        for (int frame = 0; frame < 8; ++frame, Step()) widest = std::max(widest, shake->Position().y);
        return widest;
    };
    EXPECT_NEAR(swing(), 3, 0.1f);
    // The second peak has fallen to 9/11 of the first, about 2.45 out of 3.
    EXPECT_NEAR(swing(), 3 * 9 / 11.0f, 0.1f);
    // The shake is still under way here, so its end comes from the loss of the camera and not from
    // running out.
    engine::DestroyImmediate(&camera);
    EXPECT_FALSE(shake);
}

TEST_F(BattleCamera, ThePathToolSlidesAlongItsMarkers) {
    const auto tool = Make(R"({"children": [{"CameraMoveBehaviour": {"MovePathPrefab": "Path"}},
        {"name": "Path", "children": [{"LookTarget": {}},
            {"repeat": 5, "step": [1, 0], "position": [0, 0], "MovePoint": {}},
            {"repeat": 5, "step": [1, 0], "position": [0, 0, 9], "LookPoint": {}}]}]})")
                          ->GetComponentInChildren<CameraMoveBehaviour>();
    // The share is not limited to 1: for index 4 of five markers it is 4/3.
    EXPECT_FLOAT_EQ(tool->GetPercentByIndex(4), 4 / 3.0f);
    tool->SlideTo(3);
    Pass(2.2f);
    // The tool and its look target arrive together, each at the last of its own markers, so the
    // view keeps its direction.
    ExpectAt(tool->Node().Position(), {4, 0, 0});
    ExpectAt(tool->lookTarget->Position(), {4, 0, 9});
}

}  // namespace
}  // namespace Tavrin::test
