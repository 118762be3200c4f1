/*
 * Builds scene objects from JSON text, lets time go by and checks what their components did to
 * materials, particles, child objects and sounds. Objects come from the fixture's `Make`; whatever
 * they load by path is first registered with `AddTemplate` or written to the data folder. `Step`
 * then moves the scene by frames and `Pass` by seconds. Many of the times lie just before and just
 * after a delay or an animation event, so changing one delay means working out the sums around it
 * again. A reference that turns false shows that its object was destroyed.
 */
#include <filesystem>
#include <fstream>

#include "battle/scene/ControllerBehaviour.h"
#include "battle/scene/ViewFixture.h"
#include "battle/scene/effects/Movers.h"
#include "battle/scene/view/AvatarResAssist.h"
#include "battle/scene/view/EquipAttachPoint.h"
#include "battle/scene/view/ShadowBehaviour.h"
#include "battle/scene/view/StarAutoActiveBehaviour.h"
#include "battle/scene/view/model/ModelSlots.h"
#include "core/AudioMgr.h"
#include "engine/audio/Mixer.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/time/Random.h"
#include "kit/particles/ParticleSystem.h"

namespace Tavrin::test {
namespace {

class Decoration : public ViewFixture {
protected:
    // The offset is a fraction of the texture: on a sheet of 4 by 2 tiles one column is 0.25 and
    // one row is 0.5.
    static engine::Vec2 Offset(const Object& sheet) {
        return sheet->GetComponent<engine::MeshRenderer>()->OwnMaterial().textureOffset;
    }
};

TEST_F(Decoration, SheetsStepThroughTheirTiles) {
    const Object eachFrame = Make(R"({"MeshRenderer": {"quad": [1, 1]},
        "TextureTileAnimation": {"XTile": 4, "YTile": 2, "interval": 0}})");
    const Object once =
        Make(R"({"MeshRenderer": {}, "TextureTileAnimation": {"XTile": 4, "YTile": 2, "loop": false}})");
    const Object held =
        Make(R"({"MeshRenderer": {}, "FrameMaterials": {"TileX": 4, "TileY": 2, "Loop": false}})");
    Step();
    // Tiles are counted from the upper row, where the offset's y is 0.5. An interval of 0 moves
    // the sheet one tile per frame, so it is on tile 1 at (1/4, 0.5), while `held` still shows
    // tile 0.
    EXPECT_EQ(Offset(eachFrame), engine::Vec2(0.25f, 0.5f));
    EXPECT_EQ(Offset(held), engine::Vec2(0, 0.5f));
    // Eight frames in all take the sheet through its 4 * 2 tiles and back to the first.
    Step(7);
    EXPECT_EQ(Offset(eachFrame), engine::Vec2(0, 0.5f));

    // Without a loop the two components end differently: `held` stays on its last tile, column 3
    // of the lower row, while `once` switches its renderer off.
    Pass(2);
    EXPECT_EQ(Offset(held), engine::Vec2(0.75f, 0));
    EXPECT_FALSE(once->GetComponent<engine::MeshRenderer>()->Enabled());
    // The key brings the hidden sheet back, but only a frame after the post can show it, hence the
    // step before the check.
    engine::Input::Post(engine::KeyEvent{engine::Key{'f'}});
    Step();
    EXPECT_TRUE(once->GetComponent<engine::MeshRenderer>()->Enabled());
}

TEST_F(Decoration, ScrollsWrapTurnsGoAboutTheCentreAndScalersUseTheScalesLength) {
    const Object sheet =
        Make(R"({"MeshRenderer": {"quad": [1, 1]}, "UVAnimation": {"USpeed": 0.5, "WSpeed": 90}})");
    // One second scrolls by 0.5 and turns by 90 degrees. A quarter turn about (0.5, 0.5) puts the
    // corners of the unit square on corners again; about the origin, (1, 1) would land outside the
    // square.
    Pass(1);
    EXPECT_NEAR(Offset(sheet).x, 0.5f, 0.01f);
    const std::vector<engine::Vec2>& uv = sheet->GetComponent<engine::MeshRenderer>()->mesh.uv;
    EXPECT_LT(engine::Length(uv[1] - engine::Vec2(1, 1)), 0.01f) << uv[1].x << ", " << uv[1].y;
    EXPECT_LT(engine::Length(uv[2] - engine::Vec2(0, 1)), 0.01f) << uv[2].x << ", " << uv[2].y;
    // 2.1 seconds at 0.5 make 1.05, which wraps to 0.05.
    Pass(1.1f);
    EXPECT_NEAR(Offset(sheet).x, 0.05f, 0.01f);

    // The particle size grows by the length of the scale vector, not by one of its sides: (2, 2,
    // 2) has the length 2 * sqrt(3) = 3.46.
    const Object burst = Make(R"({"ParticleScaler": {"ScaleSize": 2},
        "children": [{"ParticleSystem": {"startSize": 1, "playOnAwake": false}}]})");
    Step();
    EXPECT_EQ(burst->LocalScale(), engine::Vec3(2));
    EXPECT_NEAR(burst->GetComponentInChildren<kit::ParticleSystem>()->startSize, 3.46f, 0.01f);
}

TEST_F(Decoration, AScalerWorksFromTheSizesItWasMadeWith) {
    const Object burst = Make(R"({"ParticleScaler": {},
        "children": [{"ParticleSystem": {"startSize": 1, "lengthScale": 2, "velocityScale": 0.5,
                                          "playOnAwake": false}}]})");
    // These changes come after the scaler was made and must not count. With a scale of (1, 1, 1)
    // the factor is sqrt(3) = 1.732, so the lengthScale of 2 from the JSON gives 3.464; the 4 set
    // here would have given 6.928.
    const auto system = burst->GetComponentInChildren<kit::ParticleSystem>();
    system->startSize = 2;
    system->lengthScale = 4;
    Step();
    EXPECT_NEAR(system->startSize, 1.732f, 0.001f);
    EXPECT_NEAR(system->lengthScale, 3.464f, 0.001f);
    EXPECT_NEAR(system->velocityScale, 0.866f, 0.001f);
}

TEST_F(Decoration, APathIsWalkedAtASteadySpeed) {
    const auto path = Make(R"({"MovePath": {}})")->GetComponent<MovePath>();
    // The legs are 3, 0 and 4 long. Half a second covers 3.5 of the 7 units, the whole first leg
    // and 0.5 of the last, and the repeated point costs no time.
    path->startMove({{0, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 4, 0}});
    Pass(0.5f);
    ExpectAt(path->Node().LocalPosition(), {3, 0.5f, 0});
    // Ending the move early puts the object on the last point instead of leaving it where it was.
    path->endMove();
    ExpectAt(path->Node().LocalPosition(), {3, 4, 0});
}

TEST_F(Decoration, TimedObjectsComeAndGo) {
    // The template is inactive, so the loaded copy shows up in the hierarchy only if the loader
    // switches it on.
    AddTemplate("inner", R"({"active": false, "position": [2, 2]})");
    const Object object =
        Make(R"({"LoadPrefab": {"path": "inner"}, "DelayActive": {"delay": 1}, "FxFadeOut": {}})");
    // The checks fall at 0.9, 1.8 and 2.2 seconds: before the delay of 1 has run out, while the
    // object is shown, and after it has removed itself.
    Pass(0.9f);
    EXPECT_FALSE(object->ActiveSelf());
    Pass(0.9f);
    EXPECT_TRUE(object->Find("inner")->ActiveInHierarchy());
    Pass(0.4f);
    EXPECT_FALSE(object);
}

TEST_F(Decoration, StarsGiveASheenFromThreeAndTheirObjectsAtFive) {
    const Object model = Make(R"({"MeshRenderer": {}, "StarAutoActiveBehaviour": {"starObjs": ["Star"]},
        "children": [{"name": "Star"}]})");
    // 4 gives the sheen without the objects, 5 gives both, and 2 comes last to show that both are
    // taken away again when the stars drop.
    for (const int stars : {4, 5, 2}) {
        model->GetComponent<StarAutoActiveBehaviour>()->SetStars(stars);
        EXPECT_EQ(model->GetComponent<engine::MeshRenderer>()->properties.GetFloat("_isToggled"), stars >= 3);
        EXPECT_EQ(model->Find("Star")->ActiveSelf(), stars == 5);
    }
}

TEST_F(Decoration, ASkeletonsFirePlaysItsParticlesTurnedWithTheModel) {
    const auto system =
        Make(R"({"scale": [-1, 1], "SkeletonAnimation": {"skeleton": "test_unit", "animation": "attack"},
        "children": [{"ParticleSystem": {"playOnAwake": false}, "PlayParticleBySkeletonEvent": {}}]})")
            ->GetComponentInChildren<kit::ParticleSystem>();
    // The attack's fire event lies between 0.1 and 0.3 seconds, so the particles must be silent at
    // the first check and emitting at the second.
    Pass(0.1f);
    EXPECT_FALSE(system->IsEmitting());
    Pass(0.2f);
    EXPECT_TRUE(system->IsEmitting());
    // The parent's x scale of -1 mirrors the model, which the particles follow by a start rotation
    // of 180.
    EXPECT_EQ(system->startRotation, 180);
}

TEST_F(Decoration, ABowFlashKeepsPaceWithTheModelAndARepeatRestartsIt) {
    AddTemplate("flash", R"({"position": [5, 5]})");
    const Object model = Make(R"({"SkeletonAnimation": {"skeleton": "test_unit", "animation": "attack"},
        "AvatarResAssist": {"sfxPrefab": "@flash", "sfxParent": "Hand", "delayTime": 1},
        "children": [{"name": "Hand"}]})");
    // At double speed the delay of 1 second shrinks to 0.5.
    model->GetComponent<kit::SkeletonAnimation>()->timeScale = 2;
    const auto bow = model->GetComponent<AvatarResAssist>();
    const Object hand = model->Find("Hand");
    // The hand's children are compared with this count, so the test doesn't depend on what else
    // may hang there.
    const int before = hand->ChildCount();

    bow->SetSFXActive(true);
    Pass(0.1f);
    // The second request, at 0.1 seconds, moves the flash from 0.5 to 0.6 and logs an error. At
    // 0.55 nothing may hang on the hand yet; at 0.65 the flash does.
    bow->SetSFXActive(true);
    EXPECT_EQ(TakeErrors().size(), 1u);
    Pass(0.45f);
    EXPECT_EQ(hand->ChildCount(), before);
    Pass(0.1f);
    ASSERT_EQ(hand->ChildCount(), before + 1);
    // The flash sits at the hand's origin, whatever position its template has.
    ExpectAt(hand->Child(before)->LocalPosition(), engine::kZero);
    // A further second would bring out a second flash if the first request were still pending.
    Pass(1);
    EXPECT_EQ(hand->ChildCount(), before + 1);
}

TEST_F(Decoration, AModelsEventsSoundByTheirExactNames) {
    const std::filesystem::path root = engine::Application::DataFolder();
    std::filesystem::create_directories(root / "audio");
    for (const char* sound : {"draw", "fire", "step"})
        std::ofstream(root / "audio" / (std::string(sound) + ".wav"));
    engine::Resources::AddRoot(root);
    kit::SkeletonData::Add("noisy", R"({"bones": [{"name": "root"}], "slots": [], "clips": {"walk": {
        "poses": [{"time": 0}, {"time": 1}], "events": [{"time": 0.1, "name": "Fire"},
        {"time": 0.2, "name": "fire"}, {"time": 0.3, "name": "footstep"}, {"time": 0.4, "name": "draw"}]}}})");
    std::vector<std::string> played;
    engine::Mixer::Get().onPlay +=
        {this, [&](const engine::AudioClip& clip, float) { played.push_back(clip.Path()); }};

    const auto model = Make(R"({"SkeletonAnimation": {"skeleton": "noisy", "animation": "walk"},
        "PlayAudioClipBySkeletonEvent": {"clipOnFire": "fire", "clipOnDraw": "draw"}})");
    // Half a second passes the four events. "Fire" differs from "fire" in its capital and stays
    // silent, and the footstep has neither a clip of its own nor a client to borrow one from.
    Pass(0.5f);
    EXPECT_THAT(played, testing::ElementsAre("fire", "draw"));

    // A step without a sound of its own takes one of the client's, found when the client was set up.
    played.clear();
    // Both entries name the same clip, so the expected order holds whichever of them is picked.
    Make(R"({"TavrinClientManager": {"footStepAudioClips": ["step", "step"]}})");
    model->GetComponent<kit::SkeletonAnimation>()->SetAnimation("walk", false);
    Pass(0.5f);
    EXPECT_THAT(played, testing::ElementsAre("fire", "step", "draw"));
}

// What a model's steps sound like, whether its own clip is there, missing or switched off, leaves the general
// source where it was: the battle draws from it, so that a seeded replay or a measure of battles goes the
// same way whatever is heard.
TEST_F(Decoration, AStepsSoundLeavesTheBattlesDrawsAlone) {
    const std::filesystem::path root = engine::Application::DataFolder();
    std::filesystem::create_directories(root / "audio");
    for (const char* sound : {"hooves", "step"})
        std::ofstream(root / "audio" / (std::string(sound) + ".wav"));
    engine::Resources::AddRoot(root);
    kit::SkeletonData::Add("walker", R"({"bones": [{"name": "root"}], "slots": [], "clips": {"walk": {
        "poses": [{"time": 0}, {"time": 1}], "events": [{"time": 0.1, "name": "footstep"},
        {"time": 0.2, "name": "footstep"}]}}})");
    Make(R"({"TavrinClientManager": {"footStepAudioClips": ["step", "step", "step"]}})");
    // Seeds the source, lets a model take its two steps and returns the next draw. A draw made
    // anywhere in between would shift that value, so equal results mean the steps took nothing
    // from the general source. The model is destroyed before the draw, so it can't add steps to
    // the next run.
    const auto drawAfterSteps = [](std::string_view ownClip, bool soundOn) {
        AudioMgr::setSound(soundOn);
        engine::Random::Seed(7);
        const auto model = Make(fmt::format(R"({{"SkeletonAnimation": {{"skeleton": "walker",
            "animation": "walk"}}, "PlayAudioClipBySkeletonEvent": {{"clipOnFootStep": "{}"}}}})",
                                            ownClip));
        Pass(0.5f);
        engine::DestroyImmediate(model.Get());
        return engine::Random::Value();
    };

    const float heard = drawAfterSteps("hooves", true);
    EXPECT_EQ(drawAfterSteps("hooves", false), heard);
    EXPECT_EQ(drawAfterSteps("missing", true), heard);
    EXPECT_EQ(drawAfterSteps("", true), heard);
    AudioMgr::setSound(true);
}

TEST_F(Decoration, AMountLoadsAPathOnceAndTakesItsModelsWithIt) {
    AddTemplate("blade", "{}");
    const auto mount = Make(R"({"EquipAttachPoint": {}})")->GetComponent<EquipAttachPoint>();
    // Four calls leave two children: the path already held isn't loaded a second time in a row,
    // but after a different path it is loaded anew, and the earlier model stays.
    for (const char* path : {"blade", "blade", "", "blade"}) mount->Attach(path, engine::kUp, engine::kOne);
    Step(2);
    ASSERT_EQ(mount->Node().ChildCount(), 2);
    const Object dropped = mount->Node().Child(0);
    // Once detached, the model is no longer destroyed through the hierarchy. The mount has to
    // remember what it loaded and remove it when it goes itself.
    dropped->SetParent(nullptr);
    engine::DestroyImmediate(&mount->Node());
    Step();
    EXPECT_FALSE(dropped);
}

TEST_F(Decoration, AScreensModelComesFromTheUnitModelsWithAShadow) {
    AddTemplate("Prefab/Avatar/knight", R"({"position": [0, 1]})");
    // The short name is looked up under "Prefab/Avatar/". The template has no shadow, so the one
    // found below was added by the loader.
    const auto slot =
        Make(R"({"LoadAvatarPrefab": {"AvatarPrefabName": "knight"}})")->GetComponent<LoadAvatarPrefab>();
    Step(2);
    const Object model = slot->AvatarObj();
    ASSERT_TRUE(model);
    EXPECT_EQ(model->Parent(), &slot->Node());
    EXPECT_TRUE(model->GetComponent<ShadowBehaviour>());
}

TEST_F(Decoration, ADisplaySlotIsFreedOnlyByEmptyingIt) {
    const auto slot = Make(R"({"SelectHeroBehaviour": {}})")->GetComponent<SelectHeroBehaviour>();
    EXPECT_TRUE(slot->Free());
    Object model = Make("{}");
    slot->SetAvatar(model.Get());
    // Destroying the model doesn't free the slot. Only an explicit null does, so whoever removes a
    // displayed model has to empty its slot as well.
    engine::DestroyImmediate(model);
    EXPECT_FALSE(slot->Free());
    slot->SetAvatar(nullptr);
    EXPECT_TRUE(slot->Free());
}

TEST_F(Decoration, TheJoystickHoldsTheKeysOff) {
    const auto controller = Make(R"({"ControllerBehaviour": {}})")->GetComponent<ControllerBehaviour>();
    controller->JoystickInput(0, 1, false);
    // No release of the key is posted, so it stays down. It is ignored while the joystick is off
    // centre and takes over once the joystick returns to (0, 0).
    engine::Input::Post(engine::KeyEvent{engine::Key::Left});
    Step();
    EXPECT_EQ(controller->vKeyPos(), engine::Vec2(0, 1));
    controller->JoystickInput(0, 0, false);
    Step();
    EXPECT_EQ(controller->vKeyPos(), engine::Vec2(-1, 0));
}

}  // namespace
}  // namespace Tavrin::test
