/*
 * Checks how the unit registry finds targets: the nearest enemy or friend, units in a line, an
 * area or a view cone, and the building that blocks a walk. Small scenes compare the result with
 * names written out by hand; a large random one compares it with a plain walk over the registered
 * units. Found targets are often read as a string of names, so their order is checked too.
 * Positions are world units, while the line and nearest queries take lengths in battle units,
 * 425.5 to one.
 */
#include <random>

#include "battle/ai/ComponentAI.h"
#include "battle/units/components/ComponentFaction.h"
#include "battle/units/components/ComponentState.h"
#include "battle/units/components/MovementAgent.h"
#include "battle/units/skills/Skill.h"
#include "core/util/Utility.h"
#include "data/records/skill/SkillInfo.h"
#include "support/BattleFixture.h"

namespace Tavrin::test {
namespace {

class TargetQueries : public BattleFixture {
protected:
    // The row's name is both arguments joined, so an empty `select` gives a row named by `assist`
    // alone. The pointer belongs to the present table, so use it before another row is added.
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
        // 2000 battle units are about 4.7 world units, plus the radii: a unit at 4 is reached, one
        // at 5 is not.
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

    // The bird at 1 wins only while flying units are allowed. Otherwise the units at -2 and 2 tie,
    // and the one registered first is taken.
    EXPECT_EQ(Units().GetNearestEnemy(hero.get(), true, 9999, Rule("a")), bird.get());
    EXPECT_EQ(Units().GetNearestEnemy(hero.get(), false, 9999, Rule("b")), first.get());
    EXPECT_EQ(Units().GetNearestEnemy(hero.get(), false, 425.5f, nullptr), nullptr);
    EXPECT_EQ(Units().GetNearestFriend(first.get(), 9999, nullptr, false), bird.get());
}

// The nearest-enemy, blocker and line queries read an index of the lane by x; a walk over the registry is
// the truth. The line queries must also find their units in order of registration, as the random pick of a
// skill draws from that order. "wild" is a faction outside the enumeration, which the index cannot tell
// apart by its mark.
TEST_F(TargetQueries, LaneQueriesFollowUnitsThatMoveDieAndChangeSides) {
    AddRow("Faction", {{"name", "wild"}, {"friend", "wild#evil"}, {"enemy", "player"}});
    const std::string factions[] = {"player", "evil", "other", "wild"};
    // A fixed seed repeats the same scene on each run, so a failing round can be reproduced.
    std::mt19937 random(7);
    const auto anywhere = [&] { return static_cast<float>(random() % 13) / 4 - 1.5f; };  // Ties are likely.
    std::vector<AvatarPtr> units;
    std::vector<AvatarPtr> movers;
    for (int i = 0; i < 30; ++i) {
        // Units 6, 13, 20 and 27 are wild, and each fifth one is a building, which stays out of
        // `movers` as only walkers are asked for a blocker.
        const UnitSpec recipe{
            .name = "u" + std::to_string(i), .faction = i % 7 == 6 ? "wild" : "", .x = anywhere()};
        if (i % 5 == 4) {
            units.push_back(Building(recipe));
        } else {
            units.push_back(i % 2 ? Hero(recipe) : Monster(recipe));
            movers.push_back(units.back());
        }
    }
    // Stands in another lane, so no query may return it; it is not in `units` and so is neither
    // moved nor killed.
    Monster({.name = "elsewhere", .lane = 1});

    const auto nearestByWalk = [&](const AvatarBase& self) {
        AvatarBase* nearest = nullptr;
        float limit = 9999;
        for (const AvatarPtr& unit : Units().GetAvatarList()) {
            if (unit.get() == &self || unit->wayId() != self.wayId() || !unit->IsAlive() ||
                !self.GetFactionComponent()->IsEnemy(unit.get()))
                continue;
            const float distance = Utility::Distance(self.position(), unit->position());
            // The strict comparison keeps the first of equally near units, so the index has to
            // break ties by registration too.
            if (distance < limit) std::tie(limit, nearest) = std::pair(distance, unit.get());
        }
        return nearest;
    };
    // A line from the unit's place, either its own or one for `ownerFaction` (of a missile, say).
    struct Line {
        float length;
        bool faceLeft;
        std::string_view facing;
        const SkillInfo* rule;
        const std::string* ownerFaction;
    };
    const auto lineByWalk = [&](const AvatarBase& self, const Line& line) {
        std::vector<std::string> names;
        const float x = self.position().x;
        // A line cast for a faction has no body at its start, so only the target's radius widens
        // it.
        const float ownRadius = line.ownerFaction ? 0 : self.Agent()->Radius();
        const auto& words = line.rule->factionAssistArr();
        for (const AvatarPtr& unit : Units().GetAvatarList()) {
            const float reach = unit->Agent()->Radius() + line.length + ownRadius;
            const bool ahead = line.faceLeft ? unit->position().x <= x : unit->position().x >= x;
            const bool behind = line.faceLeft ? unit->position().x >= x : unit->position().x <= x;
            const bool belongs =
                line.ownerFaction
                    ? Skill::IsTargetBelongToFactionAssist(*line.ownerFaction, unit.get(), words)
                    : Skill::IsTargetBelongToFactionAssist(&self, unit.get(), words);
            if (unit->wayId() == self.wayId() && belongs &&
                !TargetSelectRuleInfo::IsTargetExclude(unit->Data().get(), line.rule, unit.get()) &&
                Utility::Distance(self.position(), unit->position()) < reach &&
                (line.facing == "fx"   ? ahead
                 : line.facing == "bx" ? behind
                                       : true))
                names.push_back(unit->AvatarName());
        }
        return names;
    };
    const auto lineByIndex = [&](AvatarBase& self, const Line& line) {
        // Both calls below pass a limit of 99, above the 31 units on the field, so nothing is cut
        // and the full lists are compared in order.
        AvatarManager::Targets found;
        if (line.ownerFaction) {
            Units().GetAvatarRefInLine(self.position(), line.length, line.faceLeft, found, 99, line.rule,
                                       line.facing, self.wayId(), *line.ownerFaction, false);
        } else {
            Units().GetAvatarRefInLine(&self, self.position(), line.length, line.faceLeft, found, 99,
                                       line.rule, line.facing, false);
        }
        std::vector<std::string> names;
        for (const AvatarRef& target : found) names.push_back(target->AvatarName());
        return names;
    };
    const auto blockerByWalk = [&](const AvatarBase& mover, float wanted) {
        AvatarBase* nearest = nullptr;
        float limit = 9999999;
        const float x = mover.position().x;
        for (const AvatarPtr& unit : Units().GetAvatarList()) {
            // A product above zero means that the unit and the wanted point lie on the same side.
            // From x = 0 with 1 wanted, a unit at 1.5 gives (-1) * (-1.5) = 1.5 and counts
            // although it is further; one at -0.5 gives -0.5 and drops out.
            if (unit->wayId() != mover.wayId() || unit->IsDead() || !unit->CanBlock(&mover) ||
                (x - wanted) * (x - unit->position().x) <= 0)
                continue;
            const float distance = Utility::Distance(mover.position(), unit->position());
            if (distance < limit) std::tie(limit, nearest) = std::pair(distance, unit.get());
        }
        return nearest;
    };
    // Every row goes in before any is held, as adding a row makes the table anew.
    AddRow("Skill", {{"name", "living"}, {"factionAssist", "enemy#friend"}, {"lifeState", "more|0.5"}});
    for (const char* assist : {"enemy", "friend", "self#enemy", "self#friend#enemy"}) Rule("", assist);
    std::vector<const SkillInfo*> rules;
    for (const char* name : {"enemy", "friend", "self#enemy", "self#friend#enemy", "living"})
        rules.push_back(SkillInfo::byName()[name].get());
    const std::string_view facings[] = {"", "fx", "bx"};

    for (int round = 0; round < 40; ++round) {
        for (int moves = 0; moves < 5; ++moves) {
            const AvatarPtr& unit = units[random() % units.size()];
            unit->Owner()->SetPosition({anywhere(), unit->Owner()->Position().y, 0});
        }
        // Rounds 3, 10, 17, 24, 31 and 38 kill a unit, perhaps one already dead. The dead stay in
        // `units`, so they too are asked below.
        if (round % 7 == 3) SetHp(units[random() % units.size()], 0);
        if (round % 3 == 1) {
            const std::string& faction = factions[random() % std::size(factions)];
            units[random() % units.size()]->GetFactionComponent()->SetFaction(faction);
        }
        if (round % 10 == 5) Units().AvatarRoot->SetPosition({anywhere(), 0, 0});

        for (const AvatarPtr& self : units) {
            ASSERT_EQ(Units().GetNearestEnemy(self.get(), true, 9999, nullptr), nearestByWalk(*self))
                << "round " << round << ", " << self->AvatarName();
            // The null entry asks as the unit itself, the other for a random faction. The cast
            // gives both entries one type, which the braced list needs.
            for (const std::string* ownerFaction :
                 {static_cast<const std::string*>(nullptr), &factions[random() % std::size(factions)]}) {
                const Line line{.length = static_cast<float>(random() % 400),
                                .faceLeft = random() % 2 == 0,
                                .facing = facings[random() % std::size(facings)],
                                .rule = rules[random() % rules.size()],
                                .ownerFaction = ownerFaction};
                ASSERT_EQ(lineByIndex(*self, line), lineByWalk(*self, line))
                    << "round " << round << ", " << self->AvatarName() << ", " << line.rule->factionAssist()
                    << ", " << (ownerFaction ? *ownerFaction : "own");
            }
        }
        for (const AvatarPtr& mover : movers) {
            const float wanted = anywhere();
            // Called for what it leaves behind: it records the blocker, or null, on the mover's
            // blackboard, which is compared next.
            Units().getNearestBuildingPos(mover.get(), {wanted, 0, 0});
            ASSERT_EQ(mover->GetAIComponent()->UserData().BlockAvatar(), blockerByWalk(*mover, wanted))
                << "round " << round << ", " << mover->AvatarName();
        }
    }
}

TEST_F(TargetQueries, TheViewConeFollowsTheFacing) {
    const auto guard = Monster({.row = R"({"view": "90|300|0"})"});
    const auto intruder = Hero({.x = 1});
    // Yaw 90 faces the intruder. At 50 it is 40 degrees off and seen; at 40 it is 50 off and
    // missed, as a cone of 90 reaches 45 to each side.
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
    // Repeated draws have to turn up both close enemies at least once and the previous target, at
    // 8 battle units, not even once.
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

    // The most preferred comes last. For hp|v|high, a has 400 and b 90, so b stands before a. By
    // share a has 0.4 and c 0.5, so hp|p|low gives c, then a. With no preference, or hp without
    // its other words, the last two registered remain.
    const std::pair<const char*, const char*> cases[] = {
        {"", "bc"},          {"dist|near", "cb"}, {"dist|far", "ca"},      {"hp|v|low", "bc"},
        {"hp|v|high", "ba"}, {"hp|p|low", "ca"},  {"attr|atk|high", "ab"}, {"state|curse", "ca"},
        {"hp", "bc"}};
    for (const auto& [select, expected] : cases) EXPECT_EQ(InLine(hero, Rule(select), 2), expected) << select;
    EXPECT_EQ(InLine(hero, Rule("random"), 2).size(), 2u);

    // A limit of 9 drops nobody, so the preference does not reorder and the units come as
    // registered. The hero stands at the start of the line and so belongs to both sides.
    const SkillInfo* all = Rule("dist|near", "self#enemy");
    EXPECT_EQ(InLine(hero, all, 9), "Habc");
    EXPECT_EQ(InLine(hero, all, 9, "fx"), "Hac");
    EXPECT_EQ(InLine(hero, all, 9, "bx"), "Hb");
}

TEST_F(TargetQueries, ACrowdKeepsThePreferredInTheOrderOfAStableRanking) {
    const auto hero = Hero({.name = "H"});
    // Registered in this order, with many equal distances.
    const std::string names = "abcdefghijklmnop";
    const float xs[] = {3, -3, 0.5f, 1, -0.5f, 3, 2.5f, -1, 2, -2.5f, 0.5f, -2, 4, 1, -4, 2};
    std::vector<std::pair<float, char>> ranked;
    for (size_t i = 0; i < names.size(); ++i) {
        Monster({.name = std::string(1, names[i]), .x = xs[i]});
        ranked.emplace_back(std::abs(xs[i]), names[i]);
    }
    std::ranges::stable_sort(ranked, {}, &std::pair<float, char>::first);
    const SkillInfo* farthestFirst = Rule("dist|far");
    // Ties are cut by registration too. Ranked by distance, the end reads g, j at 2.5, then a, b,
    // f at 3, then m, o at 4: keeping 5 gives abfmo, and keeping 6 adds j but not g.
    for (const int kept : {1, 5, 6, 15}) {
        std::string farthest;
        for (size_t i = ranked.size() - kept; i < ranked.size(); ++i) farthest += ranked[i].second;
        EXPECT_EQ(InLine(hero, farthestFirst, kept), farthest) << kept;
    }
}

TEST_F(TargetQueries, ALineTakesCorpsesAndAlwaysTheTaunter) {
    const auto hero = Hero();
    SetHp(Monster({.name = "corpse", .x = 1}), 0);
    const SkillInfo* rule = Rule("");
    EXPECT_EQ(InLine(hero, rule, 3), "corpse");
    hero->GetAIComponent()->UserData().SetSneeredEnemyRef(
        Monster({.name = "taunter", .lane = 1, .x = 50}).get());
    // The taunter is returned alone, though it is in another lane and far out of reach.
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
    // `found` is not emptied between calls: the sector meets c and a but adds only a, and the
    // range then adds only b. Lengths here are world units.
    EXPECT_EQ(Names(found), "ca");
    Units().GetEnemyRefInRange({}, 2, hero.get(), found, false);
    EXPECT_EQ(Names(found), "cab");
}

TEST_F(TargetQueries, AStripIncludesItsEndsAndASideDoesNot) {
    Monster({.name = "a", .x = 1});
    Hero({.name = "b", .x = 2});
    AvatarManager::Targets strip, side;
    // Unit a stands exactly on the bound 1: the strip takes it, the side leaves it out.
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
    // One building lies behind, one is on the hero's own side, and the third is of a subtype that
    // does not block, so the wanted point comes back unchanged.
    EXPECT_EQ(Units().getNearestBuildingPos(hero.get(), {3, 1, 0}), engine::Vec3(3, 1, 0));
    Building({.x = 5});
    // The building at 5 counts although only 3 was wanted; 50 battle units are about 0.1175, so x
    // is near 5.1175.
    EXPECT_FLOAT_EQ(Units().getNearestBuildingPos(hero.get(), {3, 1, 0}).x, 5 + 50 / 425.5f);
}

}  // namespace
}  // namespace Tavrin::test
