#include "battle/scene/ControllerBehaviour.h"
#include "battle/scene/ViewFixture.h"
#include "battle/scene/effects/Movers.h"
#include "battle/scene/view/EquipAttachPoint.h"
#include "battle/scene/view/StarAutoActiveBehaviour.h"
#include "engine/input/Input.h"
#include "kit/particles/ParticleSystem.h"

namespace Tavrin::test {
namespace {

class Decoration : public ViewFixture {
protected:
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
    EXPECT_EQ(Offset(eachFrame), engine::Vec2(0.25f, 0.5f));
    EXPECT_EQ(Offset(held), engine::Vec2(0, 0.5f));
    Step(7);
    EXPECT_EQ(Offset(eachFrame), engine::Vec2(0, 0.5f));

    Pass(2);
    EXPECT_EQ(Offset(held), engine::Vec2(0.75f, 0));
    EXPECT_FALSE(once->GetComponent<engine::MeshRenderer>()->Enabled());
    engine::Input::Post(engine::KeyEvent{engine::Key{'f'}});
    Step();
    EXPECT_TRUE(once->GetComponent<engine::MeshRenderer>()->Enabled());
}

TEST_F(Decoration, APathIsWalkedAtASteadySpeed) {
    const auto path = Make(R"({"MovePath": {}})")->GetComponent<MovePath>();
    path->startMove({{0, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 4, 0}});
    Pass(0.5f);
    ExpectAt(path->Node().LocalPosition(), {3, 0.5f, 0});
    path->endMove();
    ExpectAt(path->Node().LocalPosition(), {3, 4, 0});
}

TEST_F(Decoration, TimedObjectsComeAndGo) {
    AddTemplate("inner", R"({"active": false, "position": [2, 2]})");
    const Object object =
        Make(R"({"LoadPrefab": {"path": "inner"}, "DelayActive": {"delay": 1}, "FxFadeOut": {}})");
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
    Pass(0.1f);
    EXPECT_FALSE(system->IsEmitting());
    Pass(0.2f);
    EXPECT_TRUE(system->IsEmitting());
    EXPECT_EQ(system->startRotation, 180);
}

TEST_F(Decoration, AMountLoadsAPathOnceAndTakesItsModelsWithIt) {
    AddTemplate("blade", "{}");
    const auto mount = Make(R"({"EquipAttachPoint": {}})")->GetComponent<EquipAttachPoint>();
    for (const char* path : {"blade", "blade", "", "blade"}) mount->Attach(path, engine::kUp, engine::kOne);
    Step(2);
    ASSERT_EQ(mount->Node().ChildCount(), 2);
    const Object dropped = mount->Node().Child(0);
    dropped->SetParent(nullptr);
    engine::DestroyImmediate(&mount->Node());
    Step();
    EXPECT_FALSE(dropped);
}

TEST_F(Decoration, TheJoystickHoldsTheKeysOff) {
    const auto controller = Make(R"({"ControllerBehaviour": {}})")->GetComponent<ControllerBehaviour>();
    controller->JoystickInput(0, 1, false);
    engine::Input::Post(engine::KeyEvent{engine::Key::Left});
    Step();
    EXPECT_EQ(controller->vKeyPos(), engine::Vec2(0, 1));
    controller->JoystickInput(0, 0, false);
    Step();
    EXPECT_EQ(controller->vKeyPos(), engine::Vec2(-1, 0));
}

}  // namespace
}  // namespace Tavrin::test
