#include "battle/ai/ComponentAI.h"
#include "battle/units/components/ComponentState.h"
#include "data/records/skill/SkillInfo.h"
#include "support/BattleFixture.h"

namespace Tavrin::test {
namespace {

class TargetQueries : public BattleFixture {
protected:
    const SkillInfo* Rule(const std::string& select, const std::string& assist = "enemy") {
        const std::string name = select + assist;
        AddRow("Skill", {{"name", name}, {"factionAssist", assist}, {"selectTarget", select}});
        return SkillInfo::byName()[name].get();
    }

    static std::string Names(const AvatarManager::Targets& targets) {
        std::string names;
        for (const AvatarRef& target : targets) names += target->AvatarName();
        return names;
    }

    static std::string InLine(const AvatarPtr& self, const SkillInfo* rule, int most,
                              std::string_view side = "x") {
        AvatarManager::Targets found;
        Units().GetAvatarRefInLine(self.get(), self->position(), 2000, false, found, most, rule, side, false);
        return Names(found);
    }
};

TEST_F(TargetQueries, TheNearestEnemyIsAliveOnTheLaneAllowedAndStrictlyInRange) {
    const auto hero = Hero();
    Hero({.x = 0.1f});
    Monster({.lane = 1, .x = 0.1f});
    SetHp(Monster({.x = 0.2f}), 0);
    const auto bird = Monster({.x = 1, .row = R"({"air": 1})"});
    const auto first = Monster({.x = -2});
    Monster({.x = 2});

    EXPECT_EQ(Units().GetNearestEnemy(hero.get(), true, 9999, Rule("a")), bird.get());
    EXPECT_EQ(Units().GetNearestEnemy(hero.get(), false, 9999, Rule("b")), first.get());
    EXPECT_EQ(Units().GetNearestEnemy(hero.get(), false, 425.5f, nullptr), nullptr);
    EXPECT_EQ(Units().GetNearestFriend(first.get(), 9999, nullptr, false), bird.get());
}

TEST_F(TargetQueries, TheViewConeFollowsTheFacing) {
    const auto guard = Monster({.row = R"({"view": "90|300|0"})"});
    const auto intruder = Hero({.x = 1});
    guard->Owner()->SetEulerAngles({0, 50, 0});
    EXPECT_EQ(Units().GetInViewAngleNearestEnemy(guard.get(), "", 9999), intruder.get());
    guard->Owner()->SetEulerAngles({0, 40, 0});
    EXPECT_EQ(Units().GetInViewAngleNearestEnemy(guard.get(), "", 9999), nullptr);
}

TEST_F(TargetQueries, TheRandomPickKeepsAFarTargetUntilEnemiesCloseIn) {
    const auto hero = Hero();
    const auto previous = Monster({.x = 8 / 425.5f});
    EXPECT_EQ(Units().GetRandomEnemyInNearestEnemys(hero.get(), previous.get(), "", 9999), previous.get());

    const std::set<AvatarBase*> close = {Monster({.x = 2 / 425.5f}).get(), Monster({.x = 4 / 425.5f}).get()};
    std::set<AvatarBase*> picked;
    for (int i = 0; i < 30; ++i)
        picked.insert(Units().GetRandomEnemyInNearestEnemys(hero.get(), previous.get(), "", 9999));
    EXPECT_EQ(picked, close);
}

TEST_F(TargetQueries, ALineKeepsThePreferredTargetsLast) {
    const auto hero = Hero({.name = "H"});
    SetHp(Monster({.name = "a", .x = 3, .attrs = R"({"hpMax": 1000, "atk": 5})"}), 400);
    SetHp(Monster({.name = "b", .x = -1, .attrs = R"({"atk": 9})"}), 90);
    SetHp(Monster({.name = "c", .x = 2}), 50);
    Monster({.name = "far", .x = 5});
    Units().GetAvatarByName("a")->GetStateComponent()->AddSkillState(SkillStateInfo::eState::curse, nullptr);

    const std::pair<const char*, const char*> cases[] = {
        {"", "bc"},          {"dist|near", "cb"}, {"dist|far", "ca"},      {"hp|v|low", "bc"},
        {"hp|v|high", "ba"}, {"hp|p|low", "ca"},  {"attr|atk|high", "ab"}, {"state|curse", "ca"},
        {"hp", "bc"}};
    for (const auto& [select, expected] : cases) EXPECT_EQ(InLine(hero, Rule(select), 2), expected) << select;
    EXPECT_EQ(InLine(hero, Rule("random"), 2).size(), 2u);

    const SkillInfo* all = Rule("dist|near", "self#enemy");
    EXPECT_EQ(InLine(hero, all, 9), "Habc");
    EXPECT_EQ(InLine(hero, all, 9, "fx"), "Hac");
    EXPECT_EQ(InLine(hero, all, 9, "bx"), "Hb");
}

TEST_F(TargetQueries, ALineTakesCorpsesAndAlwaysTheTaunter) {
    const auto hero = Hero();
    SetHp(Monster({.name = "corpse", .x = 1}), 0);
    const SkillInfo* rule = Rule("");
    EXPECT_EQ(InLine(hero, rule, 3), "corpse");
    hero->GetAIComponent()->UserData().SetSneeredEnemyRef(
        Monster({.name = "taunter", .lane = 1, .x = 50}).get());
    EXPECT_EQ(InLine(hero, rule, 3), "taunter");
}

TEST_F(TargetQueries, AreasIgnoreLaneAndFactionAndListNobodyTwice) {
    const auto hero = Hero();
    const std::string point = R"({"size": 0})";
    Hero({.name = "a", .lane = 1, .x = 2, .row = point});
    Monster({.name = "b", .x = -2, .row = point});
    Monster({.name = "c", .x = 4, .row = point});

    AvatarManager::Targets found;
    Units().GetEnemyRefInRectangle({}, engine::kRight, hero.get(), 2, 1, found, 3, false);
    EXPECT_EQ(Names(found), "c");
    Units().GetEnemyRefInSector({}, engine::kRight, hero.get(), 90, 5, found, false);
    EXPECT_EQ(Names(found), "ca");
    Units().GetEnemyRefInRange({}, 2, hero.get(), found, false);
    EXPECT_EQ(Names(found), "cab");
}

TEST_F(TargetQueries, AStripIncludesItsEndsAndASideDoesNot) {
    Monster({.name = "a", .x = 1});
    Hero({.name = "b", .x = 2});
    AvatarManager::Targets strip, side;
    Units().GetEnemyRefInWay(2, 1, 2, nullptr, strip, nullptr);
    Units().GetEnemyRefInWaySide(2, 1, false, nullptr, side, nullptr);
    EXPECT_EQ(Names(strip), "ab");
    EXPECT_EQ(Names(side), "b");
}

TEST_F(TargetQueries, OnlyEnemyBuildingsAheadBlockEvenBeyondTheWantedPoint) {
    const auto hero = Hero();
    Building({.x = -1});
    Building({.faction = "player", .x = 1});
    Building({.x = 2, .row = R"({"subType": "xian"})"});
    EXPECT_EQ(Units().getNearestBuildingPos(hero.get(), {3, 1, 0}), engine::Vec3(3, 1, 0));
    Building({.x = 5});
    EXPECT_FLOAT_EQ(Units().getNearestBuildingPos(hero.get(), {3, 1, 0}).x, 5 + 50 / 425.5f);
}

}  // namespace
}  // namespace Tavrin::test
