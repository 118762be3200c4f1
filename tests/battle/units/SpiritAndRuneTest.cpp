/*
 * Checks how a unit's spirits, runes and experience, and the preload of a level, follow from rows
 * in configuration tables and from JSON records. The fixture writes the rows, creates the unit and
 * equips spirits built from the same rows, so that names, ids and slots agree. The tests then
 * place an enemy of a chosen element, swap a record or let frames pass, and read the components
 * back. Tables and player data are reached through static accessors, so they are filled before the
 * code that reads them runs.
 */
#include <gmock/gmock.h>

#include "battle/ai/ComponentAI.h"
#include "battle/scene/level/LevelComponentBase.h"
#include "battle/units/CacheManager.h"
#include "battle/units/CachePreload.h"
#include "battle/units/components/ComponentRune.h"
#include "battle/units/components/ComponentSpirit.h"
#include "core/DebugManager.h"
#include "core/GameManager.h"
#include "data/gamedata/GameDataManager.h"
#include "player/model/PlayerLocal.h"
#include "player/model/Spirit.h"
#include "player/model/SpiritBag.h"
#include "support/BattleFixture.h"
#include "systems/growth/SystemOldData.h"

namespace Tavrin::test {
namespace {

using base::Json;

// What units read from the online game's configuration and from a character's record.
class OnlineUnits : public BattleFixture {
protected:
    static void Configure(const std::string& table, std::string_view rows) {
        GameDataManager::GetInstance().AddToConfigTable(table, GameDataManager::ParseData(rows));
    }

    // A hero with a spirit of each of these elements in its slots, each named after its element.
    ComponentSpirit& HeroWithSpirits(const std::vector<std::string>& elements) {
        const Json rows = ConfigureSpirits(elements);
        hero = Hero();
        return GiveSpirits(*hero, rows);
    }

    // Rows for a spirit of each element, named after it.
    static Json ConfigureSpirits(const std::vector<std::string>& elements) {
        Json rows = Json::Array();
        Json suits = Json::Array();
        for (const std::string& name : elements) {
            rows.Add(Json::Object({{"id", rows.Size() + 1}, {"name", name}, {"fiveElement", name}}));
            // Add has already grown the array, so Size() is now the id just given: for wood and
            // fire the rows get ids 1 and 2, and the suits point at 1 and 2.
            suits.Add(Json::Object({{"spiritId", rows.Size()}, {"quality", 0}, {"qualityLevel", 0}}));
        }
        Configure("Spirit", rows.ToString());
        Configure("SpiritMagicSuit", suits.ToString());
        return rows;
    }

    // Puts a spirit of each row in the unit's slots, in order.
    static ComponentSpirit& GiveSpirits(AvatarBase& unit, const Json& rows) {
        ComponentSpirit& spirits = *unit.GetSpiritComponent();
        SpiritBag& bag = *spirits.GetSpiritBag();
        for (int slot = 0; slot < rows.Size(); ++slot) {
            const std::string name = rows[slot]["name"].AsString();
            const auto spirit = std::make_shared<Spirit>();
            spirit->Initialize(&unit);
            spirit->SetSpiritData(&bag, rows[slot], Json::Object({{"id", slot + 1}}), name);
            // The bag must hold the spirit before a slot is filled, since the slot call passes
            // only its name.
            bag.AddSpirit(spirit);
            bag.EquipSpiritSlot(name, slot);
        }
        return spirits;
    }

    // Adds a new monster at each call and leaves the earlier ones standing, so a test that wants a
    // single enemy has to remove the others first.
    void EnemyOf(eFiveElement element) { Attrs(Monster({.x = 1})).ResetFiveElement(element, false); }

    AvatarPtr hero;
};

TEST_F(OnlineUnits, TheSuitableSpiritOvercomesTheEnemyOrAtLeastIsNotOvercome) {
    ActivateLevel("{}");
    ComponentSpirit& spirits = HeroWithSpirits({"wood", "water", "fire"});
    EXPECT_EQ(spirits.GetSuitableSpirit(), "");
    EnemyOf(eFiveElement::metal);
    // Fire overcomes metal, so it comes first. Its cooldown then rules it out and water follows,
    // which metal does not overcome. Wood, which metal overcomes, is not offered even when the
    // other two are cooling down.
    for (const std::string expected : {"fire", "water"}) {
        ASSERT_EQ(spirits.GetSuitableSpirit(), expected);
        spirits.GetSpiritByName(expected)->spiritCD = 5;
    }
    EXPECT_EQ(spirits.GetSuitableSpirit(), "");
    // Wood has been given no cooldown, so not every spirit is barred, although none suits.
    EXPECT_FALSE(spirits.AllSpiritsCanNotEnter());
}

TEST_F(OnlineUnits, TheAIChangesIntoASuitableSpiritOnceThereIsOne) {
    ActivateLevel("{}");
    // Only the second transform skill is configured, as fire, which overcomes metal, uses that
    // one.
    Configure("Setting", R"([{"id": 2, "name": "transformSkill2", "value": "grand"}])");
    AddRows("Skill", R"([{"name": "grand", "flag": 1, "targetDist": "x", "factionAssist": "self",
                          "maxTargets": 1, "afterTime": 1}])");
    AddRows("AI",
            R"([{"name": "change", "type": "changeSpirit", "prior": 2, "conds": "t=0_UsingSpirit=0"}])");
    ComponentSpirit& spirits = HeroWithSpirits({"wood", "fire"});
    ComponentAI& ai = *hero->GetAIComponent();
    ai.SetTempAI("idle#change");
    Step(ComponentAI::tickRate);
    EXPECT_EQ(spirits.ClickSpirit, "");

    EnemyOf(eFiveElement::metal);
    Step(ComponentAI::tickRate);
    EXPECT_EQ(spirits.ClickSpirit, "fire");
    // The change does not stay active: idle is back by the end of the same tickRate frames.
    EXPECT_EQ(ai.ActiveAI(), ai.FindAI(AIBase::eAIType::idle));
}

// What a form has lost since it was taken, counted only against an enemy that stands to it as the condition
// says: the form overcomes it (ke), is overcome by it (beike), or neither.
TEST_F(OnlineUnits, EnergyConditionsMeasureTheLossInAFormAgainstTheEnemyItFaces) {
    using Condition = AIConditionData::eAIConditionType;
    using enum Tavrin::eFiveElement;
    ActivateLevel("{}");
    // Some other form must suit the enemy, too.
    ComponentSpirit& spirits = HeroWithSpirits({"wood", "fire", "water"});
    hero->GetAIComponent()->SetTempAI("idle");
    AIBase& idle = *hero->GetAIComponent()->FindAI(AIBase::eAIType::idle);
    const auto measure = [&](Condition type) { return idle.GetRealValueForAICondition(type); };
    EnemyOf(metal);
    // -1 means that the condition does not apply, here because the hero has taken no form yet.
    EXPECT_EQ(measure(Condition::KeEnergyLostPercent), -1) << "outside a form";

    spirits.EnterSpirit("fire");
    ASSERT_TRUE(spirits.IsInSpirit());
    // Fixes the hero's element as fire, which the cases below rely on: fire overcomes metal, is
    // overcome by water, and stands in neither relation to earth. The loss of 0.4 of the maximum
    // then reads as 40.
    Attrs(hero).ResetFiveElement(fire, false);
    SetHp(hero, Hp(hero) - 0.4f * Attrs(hero).GetAttrMax("hp"));
    const std::tuple<eFiveElement, float, float, float> cases[] = {// enemy, none, ke, beike
                                                                   {metal, -1, 40, -1},
                                                                   {water, -1, -1, 40},
                                                                   {earth, 40, -1, -1}};
    for (const auto& [element, none, ke, beike] : cases) {
        // Walks a copy of the list, so that a kill that changes the registry cannot disturb the
        // loop. The former enemies have to go, or the conditions could be measured against one of
        // them.
        for (const AvatarPtr& unit : std::vector(Units().GetAvatarList()))
            if (unit != hero) unit->KillSelf(0);
        EnemyOf(element);
        EXPECT_NEAR(measure(Condition::NoneEnergyLostPercent), none, 0.01) << base::EnumName(element);
        EXPECT_NEAR(measure(Condition::KeEnergyLostPercent), ke, 0.01) << base::EnumName(element);
        EXPECT_NEAR(measure(Condition::BeiKeEnergyLostPercent), beike, 0.01) << base::EnumName(element);
    }
}

// A unit without spirits sits out its frames once it has started; a spirit that it gets later cools down
// from the next frame on, just as one that it has had from the start.
TEST_F(OnlineUnits, ASpiritGivenLaterCoolsDownAsOneHeldFromTheStart) {
    const Json rows = ConfigureSpirits({"fire"});
    ComponentSpirit& early = GiveSpirits(*Hero(), rows);
    ComponentSpirit& late = *Hero()->GetSpiritComponent();
    Step(2);
    EXPECT_TRUE(early.NeedTick());
    EXPECT_FALSE(late.NeedTick());

    GiveSpirits(*late.GetAvatar(), rows);
    // Both are set to 1 at the same moment, so the frames that `early` has already run do not
    // count. Exact equality after three more frames shows that `late` missed none of them.
    for (ComponentSpirit* spirits : {&early, &late}) spirits->GetSpiritByName("fire")->spiritCD = 1;
    Step(3);
    const float cooldown = early.GetSpiritByName("fire")->spiritCD;
    EXPECT_LT(cooldown, 1);
    EXPECT_EQ(late.GetSpiritByName("fire")->spiritCD, cooldown);
}

TEST_F(OnlineUnits, AnOvercomingSpiritHasItsOwnTransformSkill) {
    Configure("Setting", R"([{"id": 1, "name": "transformSkill1", "value": "plain"},
                             {"id": 2, "name": "transformSkill2", "value": "grand"}])");
    AddRows(
        "Skill",
        R"([{"name": "plain", "flag": 1, "cooldown": 3, "targetDist": "x", "factionAssist": "self", "maxTargets": 1},
                         {"name": "grand", "flag": 1, "cooldown": 7, "targetDist": "x", "factionAssist": "self", "maxTargets": 1}])");
    ComponentSpirit& spirits = HeroWithSpirits({"wood", "fire"});
    EnemyOf(eFiveElement::metal);
    // Metal overcomes wood, so the plain skill's cooldown of 3 is returned; fire overcomes metal
    // and gets the grand one with 7.
    EXPECT_EQ(spirits.UseSpirit(nullptr, "wood"), 3);
    EXPECT_EQ(spirits.UseSpirit(nullptr, "fire"), 7);
    EXPECT_EQ(spirits.ClickSpirit, "fire");
}

TEST_F(OnlineUnits, SuitStarsAddUpOnlyUnderOneElement) {
    Configure("Rune", R"([{"id": 1, "attrType": "atk", "attrValue": 10, "suit": 7, "star": 2, "power": 1},
                          {"id": 2, "attrType": "atk", "attrValue": 20, "suit": 7, "star": 3, "power": 2}])");
    Configure("RuneSuit", R"([{"id": 7, "locName": "ember",
        "attrType1": "def", "activeStar1": 5, "attrValue1": 4, "pow1": 100,
        "attrType2": "cri", "activeStar2": 6, "attrValue2": 1, "pow2": 1000}])");
    hero = Hero();
    ComponentRune& runes = *hero->GetRuneComponent();
    // Swaps in a new record, rereads the slots and only then recomputes the totals; in another
    // order the results could still be those of the former runes.
    const auto socket = [&](std::string_view record) {
        hero->OwnerCharacter()->SetData(Json::Parse(record));
        runes.UpdateRuneSlot();
        Attrs(hero).UpdateTotalAttr();
        return std::tuple(Attrs(hero).GetAttr("atk"), Attrs(hero).GetAttr("def"), runes.GetPower());
    };

    // The runes under 4 and 3 give 10 + 20 attack and 1 + 2 power, and the one under 9 adds
    // nothing. Their 2 and 3 stars stay apart, so the 5 needed for the suit are not reached.
    EXPECT_EQ(socket(R"({"runeEquips": {"4": {"0": 1}, "3": {"0": 2}, "9": {"0": 2}}})"),
              std::tuple(30, 0, 3));
    EXPECT_TRUE(runes.GetActiveSuitDic().empty());
    // Under one element the stars make 2 + 3 = 5: the first bonus adds 4 defence and 100 power to
    // the 3 of the runes, while the second would need 6 stars.
    EXPECT_EQ(socket(R"({"runeEquips": {"4": {"0": 1, "1": 2}}, "runes": {"x": {}, "2": {"count": 3}}})"),
              std::tuple(30, 4, 103));
    EXPECT_EQ(runes.GetActiveSuitDic().at(0).TotalAttrNum, 2);

    // Reads the counts from the record that the last socket call left. The key x is reported and
    // skipped, and rune 2 still gets its 3.
    runes.ReloadRuneDic();
    EXPECT_EQ(runes.GetRuneById(2), 3);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"ReloadRuneDic error, key is not int : x"});
}

TEST_F(OnlineUnits, ExperienceCarriesOverAndStopsAtTheEndOfTheTable) {
    Configure("HeroAttr", R"([{"id": 1, "level": 1, "exp": 100}, {"id": 2, "level": 2, "exp": 200}])");
    GameManager::OldDataSys().HeroLevel = 1;
    GameManager::OldDataSys().HeroExp = 40;
    int level = 0;
    float share = 0;
    // 40 + 110 = 150 experience: 100 pay for level 1, and the remaining 50 are a quarter of the
    // 200 that level 2 asks.
    ComponentAttribute::GetHeroExp(110, level, share);
    EXPECT_EQ(std::pair(level, share), std::pair(2, 0.25f));
    // This is more than the 300 of the whole table, so the level ends one past the last row and an
    // error is logged.
    ComponentAttribute::GetHeroExp(99999, level, share);
    EXPECT_EQ(level, 3);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Bad heroAttrData data."});
}

TEST_F(OnlineUnits, ThePreloadOfALevelPoolsTheHeroAndFinishes) {
    Configure("Hero", R"([{"id": 5, "name": "knight", "prefab": "Test/unit"}])");
    // The record's avatarId 5 leads to the knight's row and so to its prefab, which the pool later
    // hands out under the path with Prefab/ in front.
    GameManager::LocalPlayer().SetData(Json::Object({{"avatarId", 5}}));
    CacheManager& cache = CacheManager::GetInstance();
    cache.InitPool(eLevelType::InstanceLevel);
    Pass(0.25f);
    EXPECT_FALSE(cache.LoadFinish());
    Pass(0.5f);
    EXPECT_TRUE(cache.LoadFinish());
    EXPECT_TRUE(cache.Spawn("Prefab/Test/unit", {}, {}));
}

TEST_F(OnlineUnits, ThePreloadReportsTheRivalsSpiritsAndCountsTheSummonersEffects) {
    ActivateLevel("{}");
    LevelComponentBase::ActiveComponent()->RemoteAvatarData =
        Json::Parse(R"({"name": "rival", "spirits": {"7": 1, "fox": {"lv": 2}}})");
    AddRow("Skill", {{"id", 3}, {"name", "call"}, {"fireEffectNamesCaster", "glow"}});
    Configure("SkillEffect", R"([{"name": "glow", "particle": "name|wisp"}])");
    GameManager::LocalPlayer().SetData(Json::Parse(R"({"skills": {"3": "1"}})"));
    DebugManager::switches().enableLog = DebugManager::switches().enableLogWarning = true;
    std::vector<std::string> logged;
    engine::Log::Listen({this, [&](const engine::LogEntry& entry) { logged.push_back(entry.message); }});

    CachePreload preload;
    preload.Start();
    Pass(0.5f);
    // The key fox is no number and is reported as an error; 7 is one but has no Spirit row, so it
    // shows up in the log.
    EXPECT_THAT(
        TakeErrors(),
        testing::Contains(
            R"(player data : spirits data is incorrect, key: fox,value:[fox, {"lv":2}], name is :rival)"));
    EXPECT_THAT(logged, testing::IsSupersetOf({"No Spirit data : id 7", "cachAvatarEffectCount: 1",
                                               "cachAvatarEffectCount+1= 2", "CachEffectAsync end"}));
}

}  // namespace
}  // namespace Tavrin::test
