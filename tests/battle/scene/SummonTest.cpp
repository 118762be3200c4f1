#include <filesystem>
#include <fstream>

#include "battle/scene/effects/AutoDestroyBehaviour.h"
#include "battle/scene/effects/CreateSector.h"
#include "battle/scene/effects/DamageWarning.h"
#include "battle/scene/effects/SkillSoundBehaviour.h"
#include "battle/scene/effects/VisualProjectile.h"
#include "battle/scene/summon/SummonKinds.h"
#include "battle/scene/summon/ThroughBehaviour.h"
#include "battle/scene/view/CurveForceBehaviour.h"
#include "battle/units/skills/SkillFixture.h"
#include "core/GameManager.h"
#include "data/records/skill/SummonObjectInfo.h"
#include "engine/audio/Mixer.h"
#include "engine/platform/Application.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "kit/animation/BoneFollower.h"
#include "kit/animation/SkeletonAnimation.h"
#include "kit/particles/ParticleSystem.h"

namespace Tavrin::test {
namespace {

using base::Json;
using engine::SceneObject;
using engine::Vec3;

class Summons : public SkillFixture {
protected:
    void SetUp() override {
        SkillFixture::SetUp();
        AddEffect("hit", {{"damage", 10}});
        hero = Hero();
        enemy = Monster({.x = 4});
    }

    // By default it flies at 10 units a second and deals 10 damage.
    std::shared_ptr<SummonObjectInfo> AddSummon(Cells cells) {
        const std::string name = "summon" + std::to_string(++rows_);
        AddRow("SummonObject", {{"name", name}, {"speed", 4255}, {"skillEffectTarget", "hit"}}, cells);
        return SummonObjectInfo::byName()[name];
    }

    template <class Kind>
    engine::Ref<Kind> Launch(Cells cells, const AvatarPtr& caster, const AvatarPtr& target) {
        const auto object = SceneObject::Create("summon")->AddComponent<Kind>();
        object->Init(caster.get(), {.ownerEffectskillPerfectTargetRef = target,
                                    .ownerEffectskillPerfectTargetPos = target->position(),
                                    .info = AddSummon(cells)});
        object->StartShoot(nullptr);
        return object;
    }

    template <class Kind>
    engine::Ref<Kind> Launch(Cells cells = {}) {
        return Launch<Kind>(cells, hero, enemy);
    }

    // A socket as the units' templates have it.
    static void GiveFireSlot(const AvatarPtr& unit, bool facesLeft) {
        const auto skeleton = unit->Owner()->GetComponentInChildren<kit::SkeletonAnimation>();
        SceneObject::Create("fireSlot", &skeleton->Node())->AddComponent<kit::MirrorWithSkeleton>();
        skeleton->SetFlipX(facesLeft);
    }

    AvatarPtr hero;
    AvatarPtr enemy;

private:
    int rows_ = 0;
};

TEST_F(Summons, ASkillsHomingLineFreezesInAPauseAndStrikesOnceOnArrival) {
    engine::Resources::AddTemplate("Prefab/SummonObject/test", Json::Parse(R"({"LineTraceBehaviour": {}})"));
    AddEffect("shoot", {{"summonObject", AddSummon({{"prefab", "test"}, {"parameter", "1|0|0|0"}})->name()},
                        {"durTime", 0.1}});
    AddSkill("shot", {{"fireEffectNamesTarget", "shoot"}});
    ASSERT_TRUE(Cast(Hero({.skills = {"shot"}}), "shot"));
    const auto arrow = Units().BulletRoot->Child(0);
    ASSERT_TRUE(arrow);

    GameManager::GetInstance().SetPause(true);
    const Vec3 paused = arrow->Position();
    Pass(2);
    EXPECT_EQ(arrow->Position(), paused);
    EXPECT_EQ(Hp(enemy), 100);
    GameManager::GetInstance().SetPause(false);
    Pass(2);
    EXPECT_EQ(Hp(enemy), 90);
    EXPECT_FALSE(arrow);
}

TEST_F(Summons, ObjectsWhoseTargetIsGoneEndAtTheAimedPoint) {
    const auto line = Launch<LineTraceBehaviour>();
    const auto stone = Launch<FreeFallBehaviour>();
    enemy->OnDead(true);
    Vec3 last{};
    for (int frame = 0; frame < 72 && line; ++frame) {
        last = line->Node().Position();
        Step();
    }
    EXPECT_NEAR(last.x, 4, 0.21);
    EXPECT_FALSE(line);
    EXPECT_FALSE(stone);
}

TEST_F(Summons, SweepsFromBothSidesHitEachUnitOnceUpToTheirCount) {
    const auto ally = Hero({.x = 1});
    const auto behindHero = Hero({.x = -1});
    const auto behindEnemy = Monster({.x = 5});
    const auto otherLane = Monster({.lane = 1, .x = 2});
    GiveFireSlot(hero, false);
    GiveFireSlot(enemy, true);
    Launch<ThroughBehaviour>({{"socketName", "fireSlot"}, {"liveTime", 2}}, enemy, hero);
    Launch<ThroughBehaviour>({{"socketName", "fireSlot"}, {"liveTime", 2}, {"maxCount", 2}}, hero, enemy);
    Pass(2.2f);
    EXPECT_THAT((std::vector{Hp(behindHero), Hp(hero), Hp(ally), Hp(enemy), Hp(behindEnemy), Hp(otherLane)}),
                ElementsAre(90, 90, 80, 90, 100, 100));
    EXPECT_EQ(Units().BulletRoot->ChildCount(), 0);
}

TEST_F(Summons, ASweepWithNoSocketGoesTheWayItsCasterFaces) {
    const auto behindEnemy = Monster({.x = 5});
    Launch<ThroughBehaviour>({{"liveTime", 2}}, enemy, hero);
    Launch<ThroughBehaviour>({{"liveTime", 2}}, hero, enemy);
    Pass(2.2f);
    EXPECT_EQ(Hp(hero), 90);
    EXPECT_EQ(Hp(enemy), 90);
    EXPECT_EQ(Hp(behindEnemy), 90);
}

TEST_F(Summons, AnArcLandsAfterItsLiveTimeAndLeavesItsTailToFade) {
    const auto stone = Launch<ParabolaBehaviour>();
    const auto smoke = SceneObject::Create("smoke", &stone->Node())->AddComponent<kit::ParticleSystem>();
    Pass(0.5f);
    EXPECT_NEAR(stone->Node().Position().x, 2, 0.01);
    EXPECT_GT(stone->Node().Position().y, 0.1);
    Pass(0.4f);
    EXPECT_EQ(Hp(enemy), 100);
    Pass(0.2f);
    EXPECT_EQ(Hp(enemy), 90);
    EXPECT_TRUE(smoke);
    Pass(4);
    EXPECT_FALSE(smoke);
}

TEST_F(Summons, ATraceArrivesEvenFromNoDistanceAndAFallIsSteady) {
    const auto beside = Monster();
    Launch<TraceBehaviour>({}, hero, beside);
    Launch<TraceBehaviour>();
    Step(2);
    EXPECT_EQ(Hp(beside), 90);
    EXPECT_EQ(Hp(enemy), 100);
    Pass(0.5f);
    EXPECT_EQ(Hp(enemy), 90);

    const auto stone = Launch<FreeFallBehaviour>();
    stone->Node().SetPosition({4, 3, 0});
    Step(10);
    EXPECT_NEAR(stone->Node().Position().y, 3 - 10 * 9.8 * 0.02, 1e-4);
    Step(10);
    EXPECT_EQ(Hp(enemy), 80);
}

TEST_F(Summons, AnAreaStrikesAtItsIntervalUntilItsAimedUnitIsGone) {
    const auto near = Monster({.x = 4.5});
    const auto far = Monster({.x = 8});
    const auto area = Launch<AOEBehaviour>({{"duration", 3},
                                            {"interval", 0.5},
                                            {"tickRange", 425},
                                            {"maxCount", 9},
                                            {"factionAssist", "friend#self"}});
    Pass(1.2f);
    EXPECT_THAT((std::vector{Hp(enemy), Hp(near), Hp(far)}), ElementsAre(80, 80, 100));
    enemy->OnDead(true);
    Pass(1.5f);
    EXPECT_EQ(Hp(near), 80);
    EXPECT_TRUE(area);
    Pass(0.5f);
    EXPECT_FALSE(area);
}

TEST_F(Summons, ObjectsDieWithTheirCasterWhenTheRowSaysSoAndAllGoWithTheField) {
    const auto bound = Launch<AOEBehaviour>({{"duration", 9}, {"deadEnd", "1|0"}});
    const auto free = Launch<AOEBehaviour>({{"duration", 9}, {"deadEnd", "1"}, {"extra", "a|1#a|2"}});
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("repeats")));
    SetHp(hero, 0);
    Step(3);
    EXPECT_FALSE(bound);
    EXPECT_TRUE(free);
    Units().Reset();
    Step();
    EXPECT_EQ(Units().BulletRoot->ChildCount(), 0);
}

TEST_F(Summons, ABulletNeverHitsOneUnitTwiceInARowAndADartStartsOnlyCasterEffects) {
    const auto other = Monster({.x = 6});
    const auto bullet = Launch<BulletBehaviour>();
    for (const auto& unit : {enemy, enemy, other, enemy}) bullet->OnContact(*unit->sphereCollider);
    EXPECT_EQ(Hp(enemy), 80);
    const auto blunt = Launch<BulletBehaviour>({{"extra", "penetrate|off"}});
    blunt->OnContact(*other->sphereCollider);
    EXPECT_EQ(Hp(other), 80);
    EXPECT_FALSE(blunt);

    const auto dart = Launch<DartBehaviour>({{"skillEffectCaster", "hit"}});
    Step(10);
    dart->Node().AddComponent<engine::SphereCollider>();
    Pass(1);
    EXPECT_FALSE(dart);
    EXPECT_EQ(Hp(hero), 90);
    EXPECT_EQ(Hp(enemy), 80);
}

TEST_F(Summons, ACurveEndsOnItsLastPointAndGivesTheColliderBack) {
    enemy->SetEnableAgentCollider(false);
    const auto force = enemy->Owner()->AddComponent<CurveForceBehaviour>();
    force->StartUseForce({4, 0, 0}, {5, 2, 0}, {7, 0, 0}, 6, 3, enemy->Behaviour(), true);
    Pass(0.25f);
    EXPECT_NEAR(enemy->position().y, 1, 0.01);
    Pass(0.3f);
    EXPECT_EQ(enemy->position(), Vec3(7, 0, 0));
    EXPECT_TRUE(enemy->EnableAgentCollider());
    EXPECT_FALSE(force);
}

using SmallBehaviours = BattleFixture;

TEST_F(SmallBehaviours, WarningShapesLeaveOutTheirEdges) {
    const auto warning = SceneObject::Create("warning")->AddComponent<DamageWarning>();
    warning->diameter = warning->length = 4;
    warning->width = 2;
    warning->angle = 90;
    using enum DamageWarning::WarningTYpe;
    for (const auto& [shape, point, inside] : {std::tuple{Circle, Vec3(1.99, 0, 0), true},
                                               {Circle, {2, 0, 0}, false},
                                               {Rectangle, {0.9, 50, 3.9}, true},
                                               {Rectangle, {0, 0, 0}, false},
                                               {Rectangle, {1, 0, 1}, false},
                                               {Sector, {0, 0, 0}, true},
                                               {Sector, {0.9, 0, 1}, true},
                                               {Sector, {1.1, 0, 1}, false}}) {
        warning->warningTYpe = shape;
        EXPECT_EQ(warning->IsAvatarInWarningArea(point), inside) << base::EnumName(shape) << " " << point.x;
    }
}

TEST_F(SmallBehaviours, AFanRunsFromLeftToRight) {
    const auto object = SceneObject::Create("fan");
    object->AddComponent<CreateSector>();
    Step();
    const engine::Mesh& fan = object->GetComponent<engine::MeshRenderer>()->mesh;
    ASSERT_EQ(fan.vertices.size(), 20u);
    EXPECT_EQ(fan.triangles.size(), 18u * 3);
    EXPECT_NEAR(fan.vertices[1].x, -1, 1e-5);
    EXPECT_NEAR(fan.vertices.back().x, 1, 1e-5);
    EXPECT_NEAR(fan.uv[1].x, 1, 1e-5);
    EXPECT_FALSE(object->GetComponent<CreateSector>());
}

TEST_F(SmallBehaviours, ASoundIsAudibleByDefaultAndDuckedUnderAVoice) {
    const std::filesystem::path root = engine::Application::DataFolder();
    std::filesystem::create_directories(root / "audio");
    std::ofstream(root / "audio/shout.wav");
    engine::Resources::AddRoot(root);
    std::vector<float> volumes;
    engine::Mixer::Get().onPlay +=
        {this, [&](const engine::AudioClip&, float volume) { volumes.push_back(volume); }};
    const auto play = [](SkillSoundBehaviour::SoundEffectType type, std::vector<float> delays) {
        const auto sound = SceneObject::Create("sound")->AddComponent<SkillSoundBehaviour>();
        sound->SetEnabled(false);
        sound->soundType = type;
        sound->clips.assign(delays.size(), engine::AudioClip::Load("shout"));
        sound->delTime = std::move(delays);
        sound->SetEnabled(true);
        return sound;
    };
    play(SkillSoundBehaviour::SoundEffectType::SoundVoice, {0});
    const auto effect = play(SkillSoundBehaviour::SoundEffectType::SoundEffect, {0.5, 3});
    Pass(3.5f);
    EXPECT_THAT(volumes, ElementsAre(1, 0.5, 1));
    Pass(0.7f);
    EXPECT_FALSE(effect);
}

// Ducking moves a base only towards its range, and a sound back from the pool without clips lingers until
// the end of its last use.
TEST_F(SmallBehaviours, ASoundKeepsABaseSetOutsideItsRangeAndTheEndOfItsLastUse) {
    const std::filesystem::path root = engine::Application::DataFolder();
    std::filesystem::create_directories(root / "audio");
    std::ofstream(root / "audio/shout.wav");
    engine::Resources::AddRoot(root);
    const auto make = [](SkillSoundBehaviour::SoundEffectType type, float delay) {
        const auto sound = SceneObject::Create("sound")->AddComponent<SkillSoundBehaviour>();
        sound->SetEnabled(false);
        sound->soundType = type;
        sound->clips = {engine::AudioClip::Load("shout")};
        sound->delTime = {delay};
        sound->SetEnabled(true);
        return sound;
    };
    const auto effect = make(SkillSoundBehaviour::SoundEffectType::SoundEffect, 2);
    effect->SetVolumeBase(1.5f);
    Pass(0.5f);
    EXPECT_FLOAT_EQ(effect->volumeBase(), 1.5f);
    make(SkillSoundBehaviour::SoundEffectType::SoundVoice, 0);
    effect->SetVolumeBase(0.2f);
    Pass(0.5f);
    EXPECT_FLOAT_EQ(effect->volumeBase(), 0.2f);

    effect->SetEnabled(false);
    effect->clips.clear();
    effect->SetEnabled(true);
    Pass(2.5f);
    EXPECT_TRUE(effect);
    Pass(1);
    EXPECT_FALSE(effect);
}

TEST_F(SmallBehaviours, AVisualProjectileBurstsAtTheEndOfItsFlight) {
    engine::Resources::AddTemplate("burst", Json::Object({{"name", "burst"}}));
    const auto timed = SceneObject::Create("timed")->AddComponent<AutoDestroyBehaviour>();
    const auto projectile = SceneObject::Create("projectile")->AddComponent<VisualProjectile>();
    projectile->impactParticle = "burst";
    projectile->speed = 10;
    Pass(4.9f);
    EXPECT_FALSE(projectile);
    EXPECT_NEAR(engine::Scene::Get().Find("burst")->Position().z, 10, 0.3);
    EXPECT_TRUE(timed);
    Pass(0.2f);
    EXPECT_FALSE(timed);
}

}  // namespace
}  // namespace Tavrin::test
