#include "battle/scene/ViewFixture.h"
#include "battle/scene/effects/Effect2dBehaviour.h"
#include "battle/scene/effects/EffectBehaviour.h"
#include "battle/scene/level/SystemLevel.h"
#include "battle/scene/view/AvatarViewBehaviour.h"
#include "battle/scene/view/BounceBehaviour.h"
#include "battle/scene/view/GlobalAvatar.h"
#include "battle/scene/view/HitBackBehaviour.h"
#include "battle/scene/view/PhysicsBehaviour.h"
#include "battle/scene/view/ScaleBehaviourAssist.h"
#include "battle/scene/view/ShadowBehaviour.h"
#include "battle/units/CombatInstInfo.h"
#include "core/GameManager.h"
#include "engine/display/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "kit/animation/BoneFollower.h"
#include "kit/particles/ParticleSystem.h"

namespace Tavrin::test {
namespace {

class UnitView : public ViewFixture {
protected:
    static void StartCarrier() {
        AddUnitRows(eAvatarType::monster,
                    {.name = "global", .row = R"({"prefab": "Unit/empty", "lifeTime": 99999})"});
        GlobalAvatar::Create();
        Step(2);
    }

    static Object Show2d(const AvatarPtr& unit, const std::string& node, const std::string& bone,
                         float seconds = 0, bool noAttached = false) {
        Object made;
        View(unit).Effect2d([&](Effect2dBehaviour* effect) { made = &effect->Node(); }, "flat", engine::kZero,
                            node, bone, {5, 5}, seconds, 1, noAttached);
        return made;
    }

    static Object Show(const AvatarPtr& unit, const std::string& path, const std::string& sockets,
                       float seconds = 0) {
        Object made;
        View(unit).Effect([&](EffectBehaviour* effect) { made = effect ? &effect->Node() : nullptr; }, path,
                          sockets, 1, seconds);
        return made;
    }
};

TEST_F(UnitView, OnlyTheEnemyIsTintedAndMirroredAndTheLowerRowIsInFront) {
    Make(
        R"({"position": [0, 1], "Camera": {"orthographicSize": 3.6, "clears": true, "backgroundColor": "#ffffff"}})");
    const auto place = [this](const char* faction, engine::Vec3 position) {
        const auto unit = Hero({.name = "lord",
                                .faction = faction,
                                .row = R"({"prefab": "Unit/liubei", "monsterColor": "255#0#0"})"});
        unit->Owner()->SetPosition(position);
        return unit;
    };
    const auto own = place("player", {-4, 0, 0});
    const auto enemy = place("evil", {0, 0, 0});
    // The one in front comes first, so that only its depth can put it there.
    place("player", {4, -0.1f, 1});
    place("evil", {4, 0, 2});
    Pass(1.2f);
    EXPECT_FALSE(Skeleton(own).FlipX());
    EXPECT_TRUE(Skeleton(enemy).FlipX());

    auto window = engine::Window::Offscreen(1280, 720);
    window.DrawScene();
    const engine::Bitmap picture = window.Capture();
    const auto green = [&](float x, float y) { return picture.At(640 + x * 100, 460 - y * 100)[1]; };
    EXPECT_GT(green(-3.9f, 1.45f), 30);
    EXPECT_EQ(green(-0.1f, 1.45f), 0);
    EXPECT_GT(green(4.1f, 1.35f), 30);
    for (const float x : {-4.0f, 0.0f}) EXPECT_LT(green(x, -0.1f), 240) << "the shadow at " << x;
}

TEST_F(UnitView, EveryUnitCastsAShadowButMonstersMarkedWithoutOne) {
    EXPECT_TRUE(Hero({})->shadowBehaviour);
    EXPECT_TRUE(Monster({})->shadowBehaviour);
    EXPECT_FALSE(Monster({.row = R"({"isShadowShow": 1})"})->shadowBehaviour);
    const auto building = Building({.row = R"({"subType": "bingqiku", "isShadowShow": 1})"});
    ASSERT_TRUE(building->shadowBehaviour);
    EXPECT_EQ(building->Owner()->GetComponent<ShadowBehaviour>().Get(), building->shadowBehaviour.Get());
}

TEST_F(UnitView, ATacticCardHandsItsSkillToAHiddenGhost) {
    StartCarrier();
    AddUnitRows(eAvatarType::monster, {.name = "zsghost", .row = R"({"isShadowShow": 1})"});
    AddEffect("burn", {{"damage", 10}});
    AddSkill("blaze", {{"hitEffectNamesTarget", "burn"}});
    const auto foe = Monster({.x = 1});
    const auto card = Hero({.row = R"({"subType": "zs"})", .skills = {"blaze"}, .inst = {.star = 2}});
    Pass(0.9f);

    const AvatarPtr ghost = Units().GetAvatarList().back();
    ASSERT_EQ(ghost->InstData().tab, "zsghost");
    EXPECT_EQ(Skills(ghost).GetSkillLevel("blaze"), 3);
    EXPECT_LT(Hp(foe), 100);
    EXPECT_EQ(Model(ghost).Get(), ghost->Owner().Get());
    EXPECT_FALSE(ghost->shadowBehaviour);
    EXPECT_TRUE(card->IsAlive());
    EXPECT_EQ(Model(card).Get(), card->Owner().Get()) << "its model is hidden";
    EXPECT_TRUE(card->shadowBehaviour->ShadowObj->GetComponent<engine::Renderer>()->Enabled())
        << "only the model hides";
    Pass(0.2f);
    EXPECT_TRUE(card->IsDead());
    Pass(6.8f);
    EXPECT_TRUE(ghost->IsAlive());
    Pass(0.3f);
    EXPECT_TRUE(ghost->IsDead());
    Pass(52);
    EXPECT_TRUE(GlobalAvatar::Inst()->globalAvatar()->IsAlive());
}

TEST_F(UnitView, ARemovedUnitsGlobalEffectReachesTheHeroesOfEveryLaneOrTheCarrier) {
    StartCarrier();
    AddEffect("cheer", {{"buffAttr", "atk|a_5"}, {"durTime", 30}});
    AddEffect("grain", {{"buffAttr", "atk|a_7"}, {"durTime", 30}});
    const auto hero = Hero({.lane = 1});
    Monster({.row = R"({"globalEffect": "grain|"})"})->OnDead(true);
    SetHp(Building({.row = R"({"subType": "bingqiku", "globalEffect": "cheer|"})"}), 0);
    SetHp(Building({.row = R"({"subType": "liangcang", "globalEffect": "grain|"})"}), 0);
    Pass(0.5f);
    EXPECT_THAT(CombatInstInfo::globalEffects(), IsEmpty());

    Pass(1);
    EXPECT_EQ(Atk(hero), 5);
    EXPECT_EQ(Atk(Hero({.lane = 3})), 5);
    EXPECT_EQ(Atk(Hold(GlobalAvatar::Inst()->globalAvatar())), 7);
}

TEST_F(UnitView, AMonsterShowsItsSightAsAFanOrARingWhileItsFlagIsUp) {
    AddTemplate("Prefab/Particle/Common/Yujing_ShanXing_Tishi",
                R"({"MeshRenderer": {}, "CreateSector": {}})");
    AddTemplate("Prefab/Particle/Common/Yujing_Yuanxing_Tishi",
                R"({"MeshRenderer": {}, "children": [{"name": "edge", "MeshRenderer": {}},
                                                     {"name": "spark", "SpriteRenderer": {}}]})");
    const auto fan = Monster({.row = R"({"view": "120|5|1"})"});
    const auto ring = Monster({.x = 2, .row = R"({"view": "360|2|0"})"});
    const auto blind = Monster({.x = 4});
    Step();

    const auto indicator = [](const AvatarPtr& unit) {
        const Object fan = unit->Owner()->FindBelow("Yujing_ShanXing_Tishi");
        return fan ? fan : unit->Owner()->FindBelow("Yujing_Yuanxing_Tishi");
    };
    const auto shown = [&](const AvatarPtr& unit) {
        return indicator(unit)->GetComponent<engine::MeshRenderer>()->Enabled();
    };
    ASSERT_TRUE(indicator(fan) && indicator(ring) && indicator(blind));
    EXPECT_EQ(indicator(blind)->LocalScale(), engine::Vec3(0));
    EXPECT_TRUE(blind->viewBehaviour->showView);
    EXPECT_FALSE(shown(blind));
    float reach = 0;
    for (const engine::Vec3 corner : indicator(fan)->GetComponent<engine::MeshRenderer>()->mesh.vertices)
        reach = std::max(reach, engine::Length(corner));
    EXPECT_NEAR(reach, 5, 0.01f);
    EXPECT_EQ(indicator(ring)->LocalScale(), engine::Vec3(4));
    EXPECT_EQ(
        indicator(ring)->Find("edge")->GetComponent<engine::MeshRenderer>()->OwnMaterial().GetFloat("_angle"),
        360);
    EXPECT_TRUE(shown(fan));
    EXPECT_FALSE(shown(ring));

    fan->enableShowView = false;
    ring->enableShowView = true;
    Step();
    EXPECT_FALSE(shown(fan));
    EXPECT_TRUE(shown(ring));
    EXPECT_TRUE(indicator(ring)->Find("edge")->GetComponent<engine::MeshRenderer>()->Enabled());

    // Only mesh renderers belong to the indicator's switch and angle.
    ring->enableShowView = false;
    Step();
    const auto spark = indicator(ring)->Find("spark")->GetComponent<engine::SpriteRenderer>();
    EXPECT_TRUE(spark->Enabled());
    EXPECT_FALSE(spark->SharedMaterial() && spark->SharedMaterial()->Has("_angle"));
}

TEST_F(UnitView, AUnitOnAClosedLaneDiesAtOnce) {
    GameManager::LevelSys().setWayEnabled(1, false);
    EXPECT_TRUE(Hero({.lane = 1})->IsDead());
    EXPECT_TRUE(Hero({.lane = 1, .row = R"({"lifeTime": 5})"})->IsAlive());
}

TEST_F(UnitView, OneModelShowsAtATimeAndStaysFlatWhenTheUnitTurns) {
    const auto unit = Hero();
    const Object first = Model(unit);
    const Object form = Make(R"({"MeshRenderer": {}, "BoxCollider": {}})");
    View(unit).AddAvatarObject(form, true);
    EXPECT_EQ(Model(unit).Get(), form.Get());
    EXPECT_FALSE(first->ActiveSelf());
    View(unit).RemoveAvatarObj(form);
    View(unit).SetAvatarObjectActive(first, false);
    EXPECT_EQ(Model(unit).Get(), first.Get());
    EXPECT_FALSE(form);

    unit->Owner()->SetForward(engine::kRight);
    Step();
    ExpectAt(first->Forward(), engine::kForward);

    // Straight again and then at rest for a while, it still hears the next turn.
    unit->Owner()->SetForward(engine::kForward);
    for (int frame = 0; frame < 3; ++frame) Step();
    ExpectAt(first->Forward(), engine::kForward);
    unit->Owner()->SetForward(-engine::kRight);
    Step();
    ExpectAt(first->Forward(), engine::kForward);
}

TEST_F(UnitView, TheFirstModelGivesTheViewItsHeadingAndItsLocalPlace) {
    const auto unit = Hero();
    const Object holder = Make(R"({"position": [5, 0, 0]})");
    const Object model = Make("{}");
    model->SetParent(holder.Get());
    model->SetLocalPosition({1, 2, 0});
    model->SetForward(engine::kRight);
    View(unit).AddInitAvatarObj(model.Get());
    EXPECT_EQ(unit->Owner()->LocalPosition(), engine::Vec3(1, 2, 0));
    ExpectAt(unit->Owner()->Forward(), engine::kRight);
    EXPECT_EQ(Model(unit).Get(), model.Get());
}

TEST_F(UnitView, TheHighestRimLightShowsUntilTheLastIsHidden) {
    using enum AvatarBehaviour::RimType;
    const auto unit = Hero();
    View(unit).ShowFrenier(true, Super);
    View(unit).ShowFrenier(true, Freeze);
    EXPECT_EQ(Look(unit).GetFloat("rimType"), 1);
    View(unit).ShowFrenier(false, Freeze);
    EXPECT_EQ(Look(unit).GetFloat("rimType"), 0);
    Step(2);
    EXPECT_FLOAT_EQ(Look(unit).GetFloat("_rimPower"), 0.965f);
    View(unit).ShowFrenier(false, Super);
    Step(2);
    EXPECT_EQ(Look(unit).GetFloat("_rimPower"), 1.1f);
}

TEST_F(UnitView, ALowerRimLightUnderAHigherOneLeavesTheRimAlone) {
    using enum AvatarBehaviour::RimType;
    constexpr float kUntouched = 7;
    const auto unit = Hero();
    View(unit).ShowFrenier(true, Freeze);
    for (const auto& [show, type] :
         {std::pair(true, Super), {true, Element}, {false, Element}, {false, Super}}) {
        Look(unit).SetFloat("rimType", kUntouched);
        View(unit).ShowFrenier(show, type);
        EXPECT_EQ(Look(unit).GetFloat("rimType"), kUntouched) << show << static_cast<int>(type);
    }
    View(unit).ShowFrenier(true, Element);
    View(unit).ShowFrenier(false, Freeze);
    EXPECT_EQ(Look(unit).GetFloat("rimType"), 2);
}

TEST_F(UnitView, AnAssistGrowsTheUnitAndLeavesOnceItIsBack) {
    const auto unit = Hero();
    const auto assist = std::make_shared<ScaleBehaviourAssist>();
    assist->ScaleByStart(&View(unit), 3, 1);
    Pass(0.5f);
    ExpectAt(unit->Owner()->LocalScale(), engine::Vec3(2));
    assist->ScaleByEnd();
    Pass(1.1f);
    ExpectAt(unit->Owner()->LocalScale(), engine::kOne);
    EXPECT_THAT(View(unit).assistList, IsEmpty());
}

TEST_F(UnitView, AParticleEffectFindsItsSocketAndGrowsWithTheUnit) {
    AddTemplate("sparks", R"({"ParticleSystem": {"startSize": 1}, "EffectBehaviour": {"Scale": 1.5}})");
    const auto unit = Hero();
    EXPECT_EQ(Show(unit, "sparks", "title")->Parent()->Name(), "title");
    EXPECT_EQ(Show(unit, "sparks", "body,title,targetSlot")->Parent()->Name(), "targetSlot");
    EXPECT_EQ(Show(unit, "sparks", "title,none")->Parent().Get(), unit->Owner().Get());
    EXPECT_FALSE(Show(unit, "missing", ""));

    View(unit).SetAvatarScaleBase(2);
    const Object brief = Show(unit, "sparks", "");
    const Object lasting = Show(unit, "sparks", "", 5);
    EXPECT_EQ(brief->LocalScale().x, 1.5f);
    EXPECT_EQ(brief->GetComponent<kit::ParticleSystem>()->startSize, 3);
    Pass(2.1f);
    EXPECT_TRUE(!brief && lasting);
}

TEST_F(UnitView, FlatEffectsArePlacedTimedAndGoneWithTheLevel) {
    AddTemplate("flat", R"({"Effect2dBehaviour": {"LiveTime": -1}})");
    AddTemplate("loose", R"({"EffectBehaviour": {"Standalone": true, "LiveTime": 0}})");
    const auto unit = Hero({.x = 3});
    const std::pair<Object, engine::Vec3> placed[] = {{Show2d(unit, "", "root"), {4, 0, 0}},
                                                      {Show2d(unit, "title", ""), {4, 2, 0}},
                                                      {Show2d(unit, "title", "", 0, true), {3, 2, 0}},
                                                      {Show2d(unit, "", ""), {3, 0, 0}},
                                                      {Show(unit, "loose", ""), {3, 0, 0}}};
    const Object holder = Show2d(unit, "", "", 1)->Parent();
    unit->Owner()->SetPosition({4, 0, 0});
    Pass(1.1f);
    EXPECT_FALSE(holder);
    for (const auto& [effect, position] : placed) ExpectAt(effect->Position(), position);

    Units().Reset();
    for (const auto& [effect, position] : placed) EXPECT_FALSE(effect);
}

// A bone is followed on the model below the unit; the unit's own skeleton serves only when there is none.
TEST_F(UnitView, AFlatEffectFollowsABoneOfTheModelBelowTheUnit) {
    constexpr const char* kSkeleton =
        R"("SkeletonAnimation": {"skeleton": "test_unit", "animation": "idle"})";
    const Object carried = Make(fmt::format(R"({{{0}, "children": [{{"name": "body", {0}}}]}})", kSkeleton));
    const Object bare = Make(fmt::format("{{{0}}}", kSkeleton));
    for (const auto& [unit, followed] : {std::pair(carried, carried->Find("body")), {bare, bare}}) {
        const auto effect =
            Make(R"({"Effect2dBehaviour": {"LiveTime": -1}})")->GetComponent<Effect2dBehaviour>();
        effect->Init(*unit, engine::kZero, "hand", "", 0, false, false);
        const auto follower = effect->GetComponent<kit::BoneFollower>();
        ASSERT_TRUE(follower);
        EXPECT_EQ(follower->skeleton.Get(), followed->GetComponent<kit::SkeletonAnimation>().Get());
    }
}

TEST_F(UnitView, AfterImagesStayBehindAndFade) {
    const auto unit = Hero();
    const auto images = [] {
        return engine::Scene::Get().FindComponents<kit::SkeletonAnimation>().size() - 1;
    };
    Model(unit)->Call("Blur", "0.1|0.5|0.25|255|0|0");
    Pass(0.4f);
    EXPECT_EQ(images(), 3u);
    Pass(0.5f);
    EXPECT_EQ(images(), 0u);
}

TEST_F(UnitView, KnockBackAndBounceKeepAUnitInItsLane) {
    const float low = GameManager::LevelSys().getWayStartPoint(2, false).x;
    const auto unit = Hero({.x = low + 4});
    const auto push = unit->Owner()->AddComponent<HitBackBehaviour>();
    for (const float expected : {low + 1, low}) {
        push->StartHitBack(3, 0.2f);
        push->StartHitBack(9, 0.2f);
        Pass(0.3f);
        push->StopHitBack();
        ExpectAt(unit->position(), {expected, 0, 0});
    }

    unit->Owner()->SetPosition({low + 0.05f, 0, 0});
    const auto hop = unit->Owner()->AddComponent<BounceBehaviour>();
    hop->StartBounce(1, 0.5f);
    Pass(0.25f);
    EXPECT_NEAR(unit->position().y, 1, 0.05f);
    hop->StopBounce();
    ExpectAt(unit->position(), {low, 0, 0});
}

TEST_F(UnitView, ALaunchedUnitLandsAgainAndItsShadowStaysOnTheGround) {
    const auto unit = Hero();
    const auto physics = unit->Owner()->AddComponent<PhysicsBehaviour>();
    physics->StartMove(nullptr, engine::kRight, 0, 8, 0.5f);
    float highest = 0;
    for (int frame = 0; frame < 100 && physics->IsMoving(); ++frame) {
        physics->CustomUpdate();
        Step();
        highest = std::max(highest, unit->position().y);
        ASSERT_NEAR(unit->shadowBehaviour->ShadowObj->Position().y, 0.01f, 1e-4f);
    }
    EXPECT_NEAR(highest, 2.1f, 0.1f);
    EXPECT_FALSE(physics->IsMoving());
    ExpectAt(unit->position(), engine::kZero);
}

}  // namespace
}  // namespace Tavrin::test
