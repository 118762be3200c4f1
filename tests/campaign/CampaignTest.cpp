#include "CampaignFixture.h"
#include "base/Text.h"
#include "battle/scene/level/SystemLevel.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/AvatarManager.h"
#include "battle/units/CombatInstInfo.h"
#include "battle/units/components/ComponentAttribute.h"
#include "battle/units/effects/SkillEffectBase.h"
#include "battle/units/skills/ComponentSkill.h"
#include "core/GameManager.h"
#include "data/records/item/TreasureInfo.h"
#include "data/records/skill/SkillEffectInfo.h"
#include "data/records/spawn/TavrinSpawnerInfo.h"
#include "data/records/unit/HeroInfo.h"
#include "player/records/HeroGroupInstInfo.h"
#include "player/records/TreasureInstInfo.h"
#include "ui/battle/combat/CombatPanel.h"
#include "ui/battle/hand/BattleHand.h"
#include "ui/battle/hand/HeroGridItem.h"

namespace Tavrin::test {
namespace {

using CampaignTest = CampaignFixture;

// The sanitizers slow a battle several times over, so their build fights a sample.
#ifdef TAVRIN_SANITIZED
constexpr bool kSampleOnly = true;
#else
constexpr bool kSampleOnly = false;
#endif

constexpr int kNormalSpeed = 1;
constexpr int kTopSpeed = 4;
constexpr int kTopLevel = 50;
constexpr int kTopStars = 4;
constexpr const char* kFirstLevel = "shu1_1";
constexpr const char* kLastLevel = "shu3_4_nightmare";

const std::vector<std::string> kLateDeck = {"liubei",     "guanyu",     "zhangfei", "zhaoyun",  "machao",
                                            "huangzhong", "zhugeliang", "weiyan",   "chongche", "liannuche"};

TEST_F(CampaignTest, TheFirstDeckWinsTheFirstBattleNineTimesInTen) {
    const int seeds = kSampleOnly ? 2 : 10;
    int wins = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
        // A win brings experience.
        Grow(1, 0);
        engine::Random::Seed(seed);
        wins += AutoBattle(kFirstLevel, kNormalSpeed).won;
    }
    EXPECT_GE(wins, seeds - 1);
}

TEST_F(CampaignTest, TheFirstBattleIsLostWhenNoCardIsPlayed) {
    Begin(kFirstLevel, kTopSpeed);
    EXPECT_FALSE(Finish().won);
}

TEST_F(CampaignTest, TheLastNightmareBeatsTheFirstDeckAndFallsToAGrownOne) {
    EXPECT_FALSE(AutoBattle(kLastLevel, kNormalSpeed).won);

    Bring(kLateDeck);
    Grow(kTopLevel, kTopStars);
    // Automatic play drops its cards at random, and may throw one battle away.
    EXPECT_TRUE(AutoBattle(kLastLevel, kNormalSpeed).won || AutoBattle(kLastLevel, kNormalSpeed).won);
}

// The speed button only saves the player's time: a battle from the same seed goes the same way at every
// speed, to the same frame. Each battle starts from a new game, since the battle clock and the shared
// generator run on from one battle to the next.
TEST_F(CampaignTest, ABattleEndsTheSameWayAtEverySpeed) {
    const int seeds = kSampleOnly ? 1 : 3;
    for (const char* level : {"shu1_2", "shu3_4"}) {
        for (int seed = 1; seed <= seeds; ++seed) {
            std::vector<Outcome> outcomes;
            for (const int speed : {kNormalSpeed, 2, kTopSpeed}) {
                TearDown();
                SetUp();
                engine::Random::Seed(seed);
                outcomes.push_back(AutoBattle(level, speed));
            }
            for (size_t i = 1; i < outcomes.size(); ++i) {
                SCOPED_TRACE(fmt::format("{} seed {} at x{}", level, seed, 1 << i));
                EXPECT_EQ(outcomes[i].won, outcomes[0].won);
                EXPECT_EQ(outcomes[i].stars, outcomes[0].stars);
                EXPECT_EQ(outcomes[i].seconds, outcomes[0].seconds);
            }
        }
    }
}

// The first Wei deck is no match for the northern keeps. Held in the keep's lane, neither taking the keep nor
// letting 15 through, it used to stand there until the clock ran out; the garrison that comes out late, and a
// keep that can be broken, settle nine in ten of those battles before the last tenth of their time. Each
// battle starts from a new game, so that one seed's battle does not change the next.
TEST_F(CampaignTest, TheFirstDeckIsNotHeldAtANorthernKeepUntilItsTimeRunsOut) {
    constexpr float kSettledShare = 0.9f;
    const int seeds = kSampleOnly ? 2 : 10;
    for (const char* level : {"wei2_1", "wei2_3"}) {
        const float limit = static_cast<float>(LevelInfo::datasByName()[level]->durTime());
        int settled = 0;
        for (int seed = 1; seed <= seeds; ++seed) {
            TearDown();
            SetUp();
            Bring(HeroGroupInstInfo::GetDefaultHeroGroup(ECampType::wei)->listCardNames());
            engine::Random::Seed(seed);
            settled += AutoBattle(level, kNormalSpeed).seconds < kSettledShare * limit;
        }
        EXPECT_GE(settled, seeds - 1) << level;
    }
}

class LevelSweepTest : public CampaignFixture, public testing::WithParamInterface<const char*> {};

// A logged error fails it, and so does a battle that outlasts its clock.
TEST_P(LevelSweepTest, EveryLevelRunsToAnEnd) {
    const std::string mode = GetParam();
    Bring(kLateDeck);
    Grow(kTopLevel, kTopStars);
    std::set<LevelInfo::eFightMode> fought;
    for (const auto& level : LevelInfo::datas().All()) {
        if (level->levelType() != mode) continue;
        const bool isNewKind = fought.insert(level->fightMode()).second;
        if (kSampleOnly && !isNewKind) continue;
        AutoBattle(level->name(), kTopSpeed);
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << level->name();
    }
    EXPECT_EQ(fought.size(), mode == "endless" ? 1 : 4);
}

INSTANTIATE_TEST_SUITE_P(Modes, LevelSweepTest, testing::Values("story", "unify", "challenge", "endless"),
                         [](const auto& mode) { return mode.param; });

TEST_F(CampaignTest, AStoryLevelCanBeReplayedInTheFreeMode) {
    Grow(kTopLevel, kTopStars);
    Begin("shu1_4", kTopSpeed, eInstanceLevelType::free);
    SetAutoBattle(true);
    EXPECT_TRUE(Finish().won);
}

// Plays cards in a real battle, and watches for the effects of their skills to reach a unit.
class CardTest : public CampaignFixture {
protected:
    static constexpr size_t kHandSize = 6;
    static constexpr int kMostBattles = 6;
    static constexpr float kSparringSeconds = 50;
    static constexpr float kSparringHealth = 0.55f;
    static constexpr float kFrayDistance = 900;
    // Long, with a steady stream of enemies and no boss to end it early.
    static constexpr const char* kProvingGround = "challenge_tuxi1";

    // A skill's effects are named after it.
    void Await(const std::string& skill) {
        for (const auto& effect : SkillEffectInfo::datas().All()) {
            if (effect->name() == skill || effect->name().starts_with(skill + "_"))
                awaited.insert(effect->name());
        }
    }

    void PlayUntilAllIsSeen(const Names& hand) {
        Bring(hand);
        for (int battle = 0; battle < kMostBattles && !awaited.empty(); ++battle) {
            Grow(1, 0);
            // At the speed that lets the watch below see every frame, so that the briefest effect is seen.
            Begin(kProvingGround, kNormalSpeed);
            for (SystemLevel& level = GameManager::LevelSys(); !level.bIsEnding; Step()) {
                PlayWhatIsInHand();
                // Some skills need a long fight, some a wound, and some are cast only by the fallen.
                if (level.LevelUseSeconds < kSparringSeconds) {
                    KeepEveryoneStanding();
                } else {
                    FellWhoeverIsInTheFray();
                }
                TickOffRunningEffects();
                if (awaited.empty()) level.LeaveLevel(0);
            }
            Finish();
        }
        EXPECT_THAT(std::exchange(awaited, {}), testing::IsEmpty());
    }

    std::set<std::string> awaited;

private:
    // Each card goes, free of charge, to the foremost enemy, or as near as the player's half allows.
    static void PlayWhatIsInHand() {
        const AvatarBase* foremost = nullptr;
        for (const AvatarPtr& unit : AvatarManager::GetInstance().GetAvatarList()) {
            const bool hostile = unit->InstData().faction == "evil" && unit->IsAlive();
            if (hostile && (!foremost || unit->position().x < foremost->position().x)) foremost = unit.get();
        }
        if (!foremost || foremost->position().x > 0) return;
        for (HeroGridItem* card : BattleHand::Slots(CombatPanel::Inst()->Hand().HeroGridList())) {
            if (!card) continue;
            CombatInstInfo::self()->updateFei(CombatInstInfo::maxFei);
            card->SetClickItem();
            card->OnCombatPanelClicked(foremost->position() - engine::Vec3(1, 0, 0));
        }
    }

    static void KeepEveryoneStanding() {
        for (const AvatarPtr& unit : AvatarManager::GetInstance().GetAvatarList()) {
            ComponentAttribute& attributes = *unit->GetAttrComponent();
            const float least = kSparringHealth * attributes.GetAttrMax("hp");
            if (unit->IsAlive() && attributes.GetAttr("hp") < least)
                attributes.SetAttr("hp", least, eAttributeChangeType::init);
        }
    }

    static void FellWhoeverIsInTheFray() {
        const AvatarManager& units = AvatarManager::GetInstance();
        for (const AvatarPtr& unit : std::vector(units.GetAvatarList())) {
            if (unit->IsHero() && unit->IsAlive() &&
                units.GetNearestEnemy(unit.get(), true, kFrayDistance, nullptr))
                unit->KillSelf(0);
        }
    }

    void TickOffRunningEffects() {
        for (const AvatarPtr& unit : AvatarManager::GetInstance().GetAvatarList()) {
            for (const auto& effect : unit->GetSkillComponent()->SkillEffects()) {
                // The enemy's soldiers share the plainest attacks.
                if (effect->casterData().casterFaction == "player") awaited.erase(effect->skillEffectName());
            }
        }
    }
};

TEST_F(CardTest, EveryCardIsPlayedAndEveryEffectOfItsSkillsLands) {
    const auto cards = HeroInfo::datas().All();
    // Dealt in turn, so that each hand has both fighters and the cards that help them.
    const size_t hands = (cards.size() + kHandSize - 1) / kHandSize;
    for (size_t first = 0; first < hands; ++first) {
        Names hand;
        for (size_t index = first; index < cards.size(); index += hands) {
            hand.push_back(cards[index]->name());
            for (const std::string& skill : cards[index]->skillNames()) Await(skill);
        }
        SCOPED_TRACE(base::Join(hand, " "));
        ASSERT_GE(awaited.size(), hand.size());
        PlayUntilAllIsSeen(hand);
    }
}

TEST_F(CardTest, ATreasureWithASkillCastsItOnItsBearer) {
    for (const auto& treasure : TreasureInfo::getList()) {
        if (treasure->skills().empty()) continue;
        const std::string bearer = treasure->reqHeroJob() == "qi" ? "machao" : "zhangfei";
        TreasureInstInfo::AddNewTreasure(treasure->name(), false);
        TreasureInstInfo::getInstInfo(treasure->name())->SetBelong(bearer);
        Await(treasure->skills());
        ASSERT_EQ(awaited.size(), 1);
        PlayUntilAllIsSeen({bearer});
    }
}

// Not a test but the designer's measure: how automatic play fares with the first deck, grown as far as the
// enemy. docs/campaign.md says how to run it.
TEST_F(CampaignTest, DISABLED_BalanceReport) {
    for (const auto& level : LevelInfo::datas().All()) {
        const auto enemy = TavrinSpawnerInfo::getInfoByLevelName(level->name());
        if (!enemy) continue;
        Grow(std::min(std::stoi(enemy->level()), kTopLevel), std::stoi(enemy->star()));
        const Outcome outcome = AutoBattle(level->name(), kNormalSpeed);
        fmt::print("{:24} {:4} {:3.0f} s\n", level->name(),
                   outcome.won ? std::string(outcome.stars, '*') : "lost", outcome.seconds);
    }
}

}  // namespace
}  // namespace Tavrin::test
