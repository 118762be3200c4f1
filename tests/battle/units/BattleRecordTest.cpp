/*
 * Checks the record of the running battle and the pools that battles draw on. Begin activates a
 * level and makes a new current record from it; tests then change time, score, homes, speed or
 * global effects and read back the result, often as stars. The hand of hero cards and the
 * CacheManager pools are tested apart from that record.
 */
#include "battle/units/CacheManager.h"
#include "battle/units/CombatHeroInfo.h"
#include "battle/units/CombatInstInfo.h"
#include "battle/units/effects/SkillEffectBase.h"
#include "engine/time/Time.h"
#include "support/BattleFixture.h"

namespace Tavrin::test {
namespace {

using eFaction = FactionInfo::eFaction;

class BattleRecord : public BattleFixture {
protected:
    static std::shared_ptr<CombatInstInfo> Begin(std::string_view level = R"({"durTime": 100})") {
        CombatInstInfo::Set(*ActivateLevel(level));
        return CombatInstInfo::self();
    }
};

// A battle starts with 5 energy. The whole part is cut, not rounded, and the value is held between
// 0 and 10.
TEST_F(BattleRecord, EnergyStaysWithinItsBounds) {
    const auto record = Begin();
    EXPECT_EQ(record->updateFei(0.75f), 5.75f);
    EXPECT_EQ(record->feiInt(), 5);
    EXPECT_EQ(record->updateFei(100), 10);
    EXPECT_EQ(record->updateFei(-17), 0);
}

TEST_F(BattleRecord, TimeAndHomeHitPointsRateTheStars) {
    auto record = Begin();
    // The changes add up on one record: 51 seconds left give three stars, 50 give two, 30 give
    // one. The final 500 is cut to the level's 100. Spelling out the first pair fixes the type for
    // the braced ones.
    for (const auto& [delta, stars] :
         {std::pair(-49.0f, 3), {-1.0f, 2}, {-20.0f, 1}, {-99.0f, 0}, {500.0f, 3}}) {
        record->updateLeftTime(delta);
        EXPECT_EQ(record->star(), stars) << record->leftTime();
    }
    EXPECT_EQ(record->leftTime(), 100);
    // Time is full again, so the share of the home now sets the limit. Going from 0.7 up to 0.9
    // wins no star back.
    for (const auto& [share, stars] : {std::pair(0.7f, 2), {0.9f, 2}, {0.5f, 1}, {0.0f, 0}}) {
        record->updateHPP(share);
        EXPECT_EQ(record->star(), stars) << share;
    }
}

TEST_F(BattleRecord, TheScoreRatesTheStarsOnlyInARaid) {
    auto record = Begin();
    record->reduceScore(eFaction::player, 40);
    // The score stops at 0, and outside a raid a score of 60 still leaves three stars.
    record->reduceScore(eFaction::evil, 400);
    EXPECT_EQ(std::tuple(record->playerScore(), record->monsterScore(), record->star()),
              std::tuple(60, 0, 3));

    record =
        Begin(R"({"name": "raid", "MaxScore": 10, "playerFightMode": "shou", "monsterFightMode": "shou"})");
    record->reduceScore(eFaction::player, 4);
    EXPECT_EQ(record->star(), 2);
}

TEST_F(BattleRecord, EachStandingHomeIsAStar) {
    const auto record = Begin();
    for (int lane = 1; lane <= 3; ++lane) record->setHomeBuilding(lane, Building({.lane = lane}).get());
    // Clearing the same lane twice must take away one home, not two.
    record->setHomeBuilding(2, nullptr);
    record->setHomeBuilding(2, nullptr);
    EXPECT_EQ(std::pair(record->homeCount(), record->star()), std::pair(2, 2));
    EXPECT_EQ(CombatInstInfo::GetHomeBuilding(3)->wayId(), 3);
}

TEST_F(BattleRecord, TheChosenSpeedCarriesIntoTheNextBattle) {
    // Two switches before any level move the choice to 4, which takes effect when a battle begins.
    // The third goes round to 1.
    CombatInstInfo::SwitchTimeScale();
    CombatInstInfo::SwitchTimeScale();
    EXPECT_EQ(CombatInstInfo::GetTimeScale(), 1) << "no level runs";
    Begin();
    EXPECT_EQ(CombatInstInfo::GetTimeScale(), 4);
    CombatInstInfo::SwitchTimeScale();
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST_F(BattleRecord, GlobalEffectsAreOnePerLaneAndExpireOnePerFrame) {
    AddRows("SkillEffect", R"([{"name": "cheer", "durTime": 0.01}, {"name": "odd", "durTime": "1+1"}])");
    Begin();
    EXPECT_TRUE(CombatInstInfo::addGlobalEffect("liangcang", "cheer", 1)->EffectOnGlobalAvatar);
    // "cheer" already runs in lane 1, so a second source gets null there but an entry in lane 2.
    // "odd", with a formula for its duration, gets none, and the four calls log one error.
    EXPECT_FALSE(CombatInstInfo::addGlobalEffect("majiu", "cheer", 1));
    EXPECT_FALSE(CombatInstInfo::addGlobalEffect("majiu", "cheer", 2)->EffectOnGlobalAvatar);
    EXPECT_FALSE(CombatInstInfo::addGlobalEffect("majiu", "odd", 2));
    EXPECT_EQ(TakeErrors().size(), 1u);
    // Both entries are out of time after the first frame, but an update removes one at a time.
    for (const size_t left : {1, 0}) {
        Step();
        CombatInstInfo::update();
        EXPECT_EQ(CombatInstInfo::globalEffects().size(), left);
    }
}

TEST_F(BattleRecord, ALateHeroGetsWhatIsLeftOfAGlobalEffect) {
    AddRow("SkillEffect", {{"name", "cheer"}, {"durTime", 10}, {"buffAttr", "atk|p_0.5"}});
    const auto entry = CombatInstInfo::addGlobalEffect("majiu", "cheer", 2);
    // One second remains of ten, so the bonus must be gone after 1.5 seconds.
    entry->durSeconds = 1;
    const auto hero = Hero({.attrs = R"({"atk": 100})"});
    entry->EffectOnAvatar(hero.get());
    Pass(0.5f);
    EXPECT_EQ(Attrs(hero).GetAttr("atk"), 150);
    Pass(1);
    EXPECT_EQ(Attrs(hero).GetAttr("atk"), 100);
}

TEST_F(BattleRecord, CardsMoveBetweenThePlacesOfTheHand) {
    using enum CombatHeroInfo::State;
    CombatHeroInfo::AddCombatHero("archer", show, 0);
    CombatHeroInfo::AddCombatHero("knight", nextShow, 1);
    CombatHeroInfo::byName("archer")->setState(combat);
    // The waiting card moves into show, which leaves no next card.
    CombatHeroInfo::GetNextShow()->setState(show);
    EXPECT_EQ(CombatHeroInfo::GetCombat().at(0)->heroName(), "archer");
    EXPECT_EQ(CombatHeroInfo::GetShow().at(0)->heroName(), "knight");
    EXPECT_FALSE(CombatHeroInfo::GetNextShow());
    CombatHeroInfo::Clear();
    EXPECT_FALSE(CombatHeroInfo::byName("archer"));
}

using BattleCache = BattleFixture;

TEST_F(BattleCache, CastsComeBackLastFirstAndEffectsByName) {
    AddRows("SkillEffect", R"([{"name": "a"}, {"name": "b"}])");
    CacheManager& cache = CacheManager::GetInstance();
    const std::shared_ptr<Skill> casts[] = {cache.GetFreeSkill(), cache.GetFreeSkill()};
    const std::shared_ptr<SkillEffectBase> effects[] = {cache.GetFreeSkillEffect("a"),
                                                        cache.GetFreeSkillEffect("b")};
    for (const auto& cast : casts) cache.FreeSkill(cast);
    for (const auto& effect : effects) cache.FreeSkillEffect(effect);
    // Skills are interchangeable and come back last in, first out; effects are looked up by name.
    // The second "b" is a new object, because the pool held just one.
    EXPECT_EQ(cache.GetFreeSkill(), casts[1]);
    EXPECT_EQ(cache.GetFreeSkillEffect("b"), effects[1]);
    EXPECT_NE(cache.GetFreeSkillEffect("b"), effects[1]);
    EXPECT_FALSE(cache.GetFreeSkillEffect("unknown"));
    TakeErrors();
}

TEST_F(BattleCache, OnlyItsOwnInstancesSurviveADespawn) {
    CacheManager& cache = CacheManager::GetInstance();
    EXPECT_FALSE(cache.Spawn("Prefab/blast", {}, {}));
    // The two objects are made alike except for the name: the one marked as a clone is taken into
    // the pool, the other is refused.
    EXPECT_TRUE(cache.RealCachToPool(engine::SceneObject::Create("blast(Clone)")));
    const auto stranger = engine::SceneObject::Create("blast");
    EXPECT_FALSE(cache.RealCachToPool(stranger));

    // The extension makes no difference, so this finds the pool of "Prefab/blast".
    const auto instance = cache.Spawn("Prefab/blast.prefab", {1, 2, 3}, {});
    EXPECT_EQ(instance->Position(), engine::Vec3(1, 2, 3));
    // A pooled instance survives for reuse, whereas a stranger is destroyed and its reference
    // turns false.
    EXPECT_TRUE(cache.Despawn(instance) && instance);
    EXPECT_FALSE(cache.Despawn(stranger) || stranger);
    cache.DestroyPool();
    EXPECT_FALSE(cache.Spawn("Prefab/blast", {}, {}));
}

}  // namespace
}  // namespace Tavrin::test
