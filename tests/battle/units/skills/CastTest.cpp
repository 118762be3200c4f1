/*
 * Plays skill casts on a small battlefield and checks what they leave behind: hit points,
 * attributes, cooldowns, events and pooled objects. Rows for effects and skills are added by name
 * before the cast that uses them. UseSkill begins a cast, Pass moves time on, and after the Cast
 * helper the hit has already landed, so a check between two calls sees a definite stage. The
 * numbers rest on units that start with 100 hit points and on the shared effect "hit", which takes
 * 10.
 */
#include "battle/units/components/ComponentInventory.h"
#include "battle/units/skills/SkillFixture.h"
#include "core/GameManager.h"
#include "player/model/ItemBag.h"
#include "systems/combat/SystemStatistics.h"

namespace Tavrin::test {
namespace {

class Casts : public SkillFixture {
protected:
    void SetUp() override {
        SkillFixture::SetUp();
        AddEffect("hit", {{"damage", 10}});
    }

    // Finds the skill by its row name, so the row must have been added before; IsInCD takes the
    // raw row pointer, not the name.
    static bool Cooling(const AvatarPtr& unit, const std::string& skill) {
        return Skills(unit).IsInCD(SkillInfo::byName()[skill].get());
    }
};

TEST_F(Casts, FireEffectsLandAtTheStartHitEffectsAtTheHitAndThenTheSkillRests) {
    AddEffect("nick", {{"damage", 1}});
    AddSkill("slash", {{"cooldown", 1}, {"fireEffectNamesTarget", "nick"}, {"hitEffectNamesTarget", "hit"}});
    const auto hero = Hero({.skills = {"slash"}});
    const auto enemy = Monster({.x = 1});

    ASSERT_TRUE(Skills(hero).UseSkill("slash"));
    EXPECT_EQ(Hp(enemy), 99);
    Pass(0.3f);
    EXPECT_EQ(Hp(enemy), 89);
    EXPECT_FALSE(Skills(hero).IsSkillUsing());
    EXPECT_FALSE(Skills(hero).UseSkill("slash"));
    // Together with the 0.3 before, this makes 1.05 seconds, just past the cooldown of 1. At 0.3
    // the cast was over but the skill still rested.
    Pass(0.75f);
    EXPECT_TRUE(Skills(hero).UseSkill("slash"));
    // Two casts have begun but only one has hit so far: nick 1 + hit 10 + nick 1 = 12.
    EXPECT_EQ(GameManager::StatisticsSys().copyStatistics[StatisticsType::SpiritDamage].at(0).data, 12);
}

TEST_F(Casts, AnAttackSpeedBuffRefreshesOnlyTheFirstNormalAttack) {
    AddSkill("jab", {{"flag", 0}});
    AddSkill("hook", {{"flag", 0}});
    AddEffect("haste", {{"buffAttr", "atkSpeed|a_1"}, {"durTime", 5}});
    const auto hero = Hero();
    ASSERT_EQ(Skills(hero).GetSetSkillCD("jab"), 1);
    ASSERT_EQ(Skills(hero).GetSetSkillCD("hook"), 1);

    Apply("haste", hero, hero);
    EXPECT_EQ(Skills(hero).GetSetSkillCD("jab"), 0.5f);
    EXPECT_EQ(Skills(hero).GetSetSkillCD("hook"), 1);
    // A name without a row answers 100, so it looks like a long cooldown and not like a skill that
    // is ready.
    EXPECT_EQ(Skills(hero).GetSetSkillCD("unknown"), 100);
}

TEST_F(Casts, CostsAreCheckedAndPaid) {
    AddRow("Item", {{"name", "arrow"}});
    AddSkill("volley", {{"attrCost", "mp|30"}, {"itemCost", "arrow|2"}});
    const auto hero = Hero({.skills = {"volley"}});
    Monster({.x = 1});
    ItemBag& bag = *hero->GetInventoryComponent()->ItemBag();

    EXPECT_FALSE(Skills(hero).IsTheSkillEnoughToCost("volley"));
    Attrs(hero).SetAttr("mp", 50, eAttributeChangeType::init);
    EXPECT_FALSE(Cast(hero, "volley")) << "no arrows";
    bag.AddItem("arrow", 5);
    EXPECT_TRUE(Cast(hero, "volley"));
    // 50 - 30 = 20 also proves that the attempt refused for lack of arrows took no mana.
    EXPECT_EQ(Attrs(hero).GetAttr("mp"), 20);
    EXPECT_EQ(bag.GetItemCounter("arrow"), 3);
    EXPECT_FALSE(Cast(hero, "volley")) << "no mana";
}

TEST_F(Casts, TheTargetAreaDecidesWhoIsHit) {
    const auto hero = Hero();
    // With a use range of two world units, and bodies of 50 each.
    const std::vector<AvatarPtr> enemies = {Monster({.x = -1}), Monster({.x = 1}), Monster({.x = 2.6f})};
    // The flags stand for the enemies at -1, 1 and 2.6 in that order. In "fx|200" the number moves
    // the area forward, so the enemy at 1 drops out and the one at 2.6 comes in.
    const std::pair<const char*, std::vector<bool>> cases[] = {
        {"x", {true, true, false}},       {"fx", {false, true, false}},    {"bx", {true, false, false}},
        {"fx|200", {false, false, true}}, {"c|360|1", {true, true, true}}, {"other", {false, false, false}}};
    for (const auto& [cell, expected] : cases) {
        AddSkill(
            cell,
            {{"targetDist", cell}, {"useRange", 851}, {"maxTargets", 9}, {"hitEffectNamesTarget", "hit"}});
        // The result is ignored because a cell such as "other" finds nobody, and a cast without
        // targets fails.
        Cast(hero, cell);
        std::vector<bool> hit;
        for (const auto& enemy : enemies) hit.push_back(Hp(enemy) < 100);
        EXPECT_EQ(hit, expected) << cell;
        // Any unit below 100 counts as hit, so damage must not carry over to the next cell.
        for (const auto& enemy : enemies) SetHp(enemy, 100);
    }

    AddSkill("short", {{"targetDist", "c|90"}});
    EXPECT_FALSE(Cast(hero, "short"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("c|90")));
}

TEST_F(Casts, WithoutTargetsACastFailsYetReportsItsEnd) {
    AddSkill("slash", {{"cooldown", 5}});
    const auto hero = Hero();
    std::vector<std::string> ended;
    hero->GetEventComponent()->AddListener<eLocalEvent::skillEnd>(
        {this, [&](const std::string& name) { ended.push_back(name); }});

    // No time passes before the next check, so the end must be reported from within UseSkill
    // itself, even though nothing was cast.
    EXPECT_FALSE(Skills(hero).UseSkill("slash"));
    EXPECT_THAT(ended, ElementsAre("slash"));
    EXPECT_FALSE(Cooling(hero, "slash"));
    EXPECT_TRUE(Skills(Monster({.lane = 1, .row = R"({"subType": "zs"})"})).UseSkill("slash")) << "a tactic";
}

TEST_F(Casts, ACastCancelledBeforeItsFireReportsItsEndAndTheNextOneHits) {
    AddEffect("swing", {{"animation", "attack"}});
    AddSkill("slash", {{"fireEffectNamesCaster", "swing"}, {"hitEffectNamesTarget", "hit"}});
    const auto hero = Hero();
    const auto enemy = Monster({.x = 1});
    std::vector<std::string> ended;
    hero->GetEventComponent()->AddListener<eLocalEvent::skillEnd>(
        {this, [&](const std::string& name) { ended.push_back(name); }});

    ASSERT_TRUE(Skills(hero).UseSkill("slash"));
    Pass(0.1f);
    Skills(hero).CancelSkill();
    EXPECT_THAT(ended, ElementsAre("slash"));
    // A full second is long enough for a hit to land, as the second cast shows over the same span,
    // so a hit left pending by the cancel would show up here.
    Pass(1);
    EXPECT_EQ(Hp(enemy), 100);
    EXPECT_THAT(ended, ElementsAre("slash")) << "a cancelled cast ends once";

    ASSERT_TRUE(Skills(hero).UseSkill("slash"));
    Pass(1);
    EXPECT_LT(Hp(enemy), 100);
    EXPECT_THAT(ended, ElementsAre("slash", "slash"));
}

TEST_F(Casts, UseFactionWithholdsOnlyTheTargetEffects) {
    AddEffect("pride", {{"attribute", "atk|a_5"}});
    AddSkill("picky",
             {{"useFaction", "other"}, {"hitEffectNamesCaster", "pride"}, {"hitEffectNamesTarget", "hit"}});
    const auto hero = Hero();
    const auto enemy = Monster({.x = 1});
    ASSERT_TRUE(Cast(hero, "picky"));
    EXPECT_EQ(Hp(enemy), 100);
    EXPECT_EQ(Atk(hero), 5);
}

TEST_F(Casts, OnlyTheLastTwoTargetsGetTheirEffectsUnmuted) {
    // The long durTime keeps the mark in each enemy's effect list until its flag is read below.
    AddEffect("mark", {{"durTime", 9}});
    AddSkill("sweep", {{"maxTargets", 3}, {"hitEffectNamesTarget", "mark"}});
    const auto hero = Hero();
    const std::vector<AvatarPtr> enemies = {Monster({.x = 1}), Monster({.x = 2}), Monster({.x = 3})};
    Cast(hero, "sweep");
    std::vector<bool> muted;
    for (const auto& enemy : enemies)
        muted.push_back(Skills(enemy).SkillEffects().at(0)->sameEffectDisableThisFlag());
    EXPECT_THAT(muted, ElementsAre(true, false, false));
}

TEST_F(Casts, APriorityHitInterruptsASkillThatGivesWay) {
    AddSkill("chant", {{"hittedPrior", 1}, {"beforeTime", 1}, {"hitEffectNamesTarget", "hit"}});
    AddSkill("kick", {{"hitPrior", 1}, {"hitEffectNamesTarget", "hit"}});
    const auto hero = Hero();
    const auto enemy = Monster({.x = 1});
    std::vector<AvatarBase*> broken;
    Messenger::AddListener(
        Messenger::eEvent::breakAttack,
        Callback<AvatarBase*, AvatarBase*>(this, [&](auto* first, auto*) { broken.push_back(first); }));

    ASSERT_TRUE(Skills(enemy).UseSkill("chant"));
    Cast(hero, "kick");
    Pass(1);
    EXPECT_EQ(Hp(hero), 100);
    EXPECT_THAT(broken, ElementsAre(enemy.get()));
    EXPECT_FALSE(Skills(enemy).skillbeBroken);
}

TEST_F(Casts, ACastThatKillsItsCasterStopsItsWalkAndIsReleasedOnceAfterwards) {
    AddEffect("recoil", {{"damage", 60}});
    AddSkill("frenzy",
             {{"maxTargets", 3}, {"hitEffectNamesCaster", "recoil"}, {"hitEffectNamesTarget", "hit"}});
    const auto hero = Hero();
    const std::vector<AvatarPtr> enemies = {Monster({.x = 1}), Monster({.x = 2}), Monster({.x = 3})};
    ASSERT_TRUE(Skills(hero).UseSkill("frenzy"));
    const auto cast = Skills(hero).GetUsingSkill();
    CacheManager& cache = CacheManager::GetInstance();
    // GetFreeSkill hands out a pooled object for reuse. The hero dies while his cast is still
    // walking its targets, so getting that object here would mean it was released under its own
    // running loop.
    hero->GetEventComponent()->AddListener<eLocalEvent::dead>(
        {this, [&](bool) { EXPECT_NE(cache.GetFreeSkill(), cast); }});

    Pass(0.3f);
    EXPECT_TRUE(hero->IsDead());
    // Targets are walked from last to first, recoil before hit. The first round leaves the hero 40
    // and takes 10 from the third enemy; the second recoil kills him, so the walk stops before the
    // second enemy is hit.
    EXPECT_THAT((std::vector{Hp(enemies[0]), Hp(enemies[1]), Hp(enemies[2])}), ElementsAre(100, 100, 90));
    // The first call takes the cast out of the pool. The second could return it again only if it
    // had been released twice.
    EXPECT_EQ(cache.GetFreeSkill(), cast);
    EXPECT_NE(cache.GetFreeSkill(), cast);
}

TEST_F(Casts, AComboGoesOnAndWrapsRoundOnlyWithinTheKeepTime) {
    AddSkill("one", {{"groupid", 7}, {"groupsubid", 0}});
    AddSkill("two", {{"groupid", 7}, {"groupsubid", 1}});
    // The skills are listed in reverse, so the sequence must come from groupsubid and not from the
    // order in the list.
    const auto hero = Hero({.skills = {"two", "one"}});
    Monster({.x = 1});
    ComponentSkill& skills = Skills(hero);

    ASSERT_TRUE(Cast(hero, "one"));
    for (const std::string expected : {"two", "one"}) {
        skills.CheckToUseNextSkillInSkillEndKeepTime(7, true);
        EXPECT_EQ(skills.GetUsingSkillName(), expected);
        Pass(0.3f);
    }
    // Added to the last pass in the loop, this outlasts the keep time, and the request below
    // starts nothing.
    Pass(0.3f);
    skills.CheckToUseNextSkillInSkillEndKeepTime(7, true);
    EXPECT_FALSE(skills.IsSkillUsing());
}

TEST_F(Casts, AnExtraSkillFollowsANormalEndButNotACancel) {
    AddEffect("chain", {{"useNewSkill", "second"}});
    AddSkill("first", {{"fireEffectNamesCaster", "chain"}});
    AddSkill("second");
    const auto hero = Hero();
    Monster({.x = 1});

    ASSERT_TRUE(Skills(hero).UseSkill("first"));
    // Fire effects without a delay land inside UseSkill, so "second" has already been asked for
    // and the cancel has to drop it.
    Skills(hero).CancelSkill();
    EXPECT_FALSE(Skills(hero).CheckExtraSkill());
    Pass(0.3f);
    ASSERT_TRUE(Cast(hero, "first"));
    EXPECT_EQ(Skills(hero).GetUsingSkillName(), "second");
}

TEST_F(Casts, TheSummonerSkillPausesTheGameOnce) {
    AddSkill("meteor", {{"type", 4}});
    const auto hero = Hero();
    EXPECT_TRUE(Skills(hero).UseSkill("meteor"));
    EXPECT_TRUE(GameManager::GetInstance().Pause());
    EXPECT_FALSE(Skills(hero).UseSkill("meteor"));
}

TEST_F(Casts, AUnitIsBornWithItsInitialBuffAndCastsItsPassiveAtStarLevel) {
    AddEffect("born", {{"attribute", "def|a_7"}});
    AddEffect("might", {{"attribute", "atk|a_skill_lv*10"}});
    AddSkill("InitSkill");
    AddSkill("aura", {{"type", 3}, {"factionAssist", "self"}, {"fireEffectNamesCaster", "might"}});
    // A star of 2 gives skill_lv 3, so the passive adds 3 * 10 = 30 attack.
    const auto hero = Hero({.row = R"({"initBuff": "born"})", .skills = {"aura"}, .inst = {.star = 2}});
    EXPECT_EQ(Attrs(hero).GetAttr("def"), 7);
    EXPECT_EQ(Atk(hero), 30);
    EXPECT_EQ(Skills(hero).GetDefaultSkillName(), "");
}

TEST_F(Casts, AnInitialBuffWithoutItsRowIsReportedEvenWithoutTheInitialCast) {
    Hero({.row = R"({"initBuff": "lost"})"});
    // Comparing the whole list also shows that the absent InitSkill row adds no message of its
    // own.
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"SkillEffectInfo找不到效果lost的数据"});
}

}  // namespace
}  // namespace Tavrin::test
