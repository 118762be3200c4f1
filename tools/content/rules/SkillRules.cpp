// Skill, SkillEffect, SkillState and SummonObject.

#include <fmt/format.h>

#include "Rules.h"
#include "TableChecker.h"
#include "base/Text.h"
#include "battle/units/skills/SkillInnerTrigger.h"
#include "data/records/skill/SkillStateInfo.h"

namespace Tavrin::Content {
namespace {

// The states of one set put aside the same thing, a unit's AI or its side, and there is room for only one.
constexpr std::string_view kRivalStates[] = {"coma|sleep|fear", "rebel|crazy"};

// Shared by the skills and the missiles, which both start effects on their targets. `user` only
// supplies the names; a problem is reported at the effect's own row, since that is where it has to
// be mended.
void CheckTargetEffects(TableChecker& check, const SourceRow& user, std::string_view column) {
    for (const std::string& name : Entries(user, column)) {
        const SourceRow* effect = check.Find("SkillEffect", name);
        // CheckReferences reports the missing row, as it covers all three columns that are passed
        // in here.
        if (!effect) continue;
        check.Expect(!(*effect)["factionAssist"].empty(), *effect,
                     "an effect on targets needs a factionAssist");
        check.Expect((*effect)["animation"].empty(), *effect, "an animation on a target stuns it for ever");
    }
}

void CheckSkill(TableChecker& check, const SourceRow& skill) {
    // Type 4 pauses the game and is never cast.
    check.ExpectOneOf(skill, "type", "1|2|3");
    check.ExpectPositive(skill, "maxTargets");
    // Only the first part is the shape, so the numbers after it are not looked at here.
    const std::string shape = PartOf(skill["targetDist"], 0);
    check.Expect(shape == "x" || shape == "fx" || shape == "bx", skill,
                 "targetDist must be x, fx or bx; the other shapes cover the whole field");
    check.Expect(!skill["factionAssist"].empty(), skill, "a skill without a factionAssist finds no target");
    // The bar belongs to the prefix: "more|0.0001" passes, and a bare "more" does not. Skills
    // whose factionAssist does not mention "enemy" are exempt.
    check.Expect(!base::Contains(skill["factionAssist"], "enemy") || skill["lifeState"].starts_with("more|"),
                 skill, "corpses take an attack's blows unless its lifeState is more|0.0001");
    // Only type 2 has to name a trigger. For the other types the column is not compared with the
    // enum.
    if (skill["type"] == "2") {
        check.Expect(base::ParseEnum<SkillInnerTrigger::SkillTriggerType>(skill["triggerType"]).has_value(),
                     skill, "triggerType names no trigger");
    }
    check.Expect(skill["triggerType"] != "selfDead" || skill["hitEffectNamesTarget"].empty(), skill,
                 "a dying unit starts only its fire effects");
    CheckTargetEffects(check, skill, "fireEffectNamesTarget");
    CheckTargetEffects(check, skill, "hitEffectNamesTarget");
}

// Parts 0 and 2 of the parameter are the count and the gap. With "4|30|0.5|0" the volley takes 4
// times 0.5, so the effect's durTime must be at least 2.
void CheckVolley(TableChecker& check, const SourceRow& effect, const SourceRow& missile) {
    const auto number = [&](size_t index) {
        return base::Json(PartOf(missile["parameter"], index)).AsFloat();
    };
    check.Expect(effect.Number("durTime") >= number(0) * number(2), effect,
                 "durTime ends before the whole volley has flown");
}

// Checks one effect, with the particles and the missile that it names. Most of its columns are
// optional, so a rule applies only where its column is filled.
void CheckEffect(TableChecker& check, const SourceRow& effect) {
    if (!effect["skillState"].empty()) {
        check.Expect(base::ParseEnum<SkillStateInfo::eState>(effect["skillState"]).has_value(), effect,
                     "skillState names no state");
    }
    // An effect that sets a state or changes the faction must have deadEnd 1.
    if (!effect["skillState"].empty() || !effect["faction"].empty())
        check.ExpectOneOf(effect, "deadEnd", "1");
    // The bar at the start makes an empty damageType one of the allowed values.
    check.ExpectOneOf(effect, "damageType", "|normal|stab|magic|city");
    check.Expect(effect["buffAttr"].empty() || effect.Number("intervalTime") == 0, effect,
                 "a buff with an interval is added again at each tick");
    // An entry "name|x" stands for the template "Prefab/Effect/x"; entries that start with another
    // word name no asset and are passed over.
    for (const std::string& entry : Entries(effect, "particle")) {
        if (PartOf(entry, 0) == "name")
            check.NeedAsset(effect, "template", "Prefab/Effect/" + PartOf(entry, 1));
    }
    // Checked from the effect's side, because durTime belongs to the effect: two effects may share
    // a missile, and each must last long enough for it.
    if (const SourceRow* missile = check.Find("SummonObject", effect["summonObject"]))
        CheckVolley(check, effect, *missile);
}

void CheckMissile(TableChecker& check, const SourceRow& missile) {
    // A fourth part can only be there if the three before it have their places, and CheckVolley
    // reads the parts by position.
    check.Expect(!PartOf(missile["parameter"], 3).empty(), missile,
                 "parameter must be count|angle|gap|offset");
    // A missile with a tickRange must also state a maxCount above 0; without a tickRange it may
    // leave it out.
    if (missile.Number("tickRange") > 0) check.ExpectPositive(missile, "maxCount");
    CheckTargetEffects(check, missile, "skillEffectTarget");
}

// Each state has a row in SkillState, with a column for each of its rivals. Every pair is checked
// in both directions, so a set of three states needs six filled cells and a set of two needs two.
void CheckRivalStates(TableChecker& check, const std::vector<std::string>& states) {
    for (const std::string& state : states) {
        const SourceRow* row = check.NeedRow(check.Everything(), "SkillState", state);
        for (const std::string& rival : states) {
            // Without the state's row there is nothing to compare, and NeedRow has already
            // reported it. A state is not its own rival.
            if (row && rival != state) check.ExpectOneOf(*row, rival, "1|2");
        }
    }
}

}  // namespace

// The first three loops check the rows that exist. The last starts from kRivalStates instead, so
// it also notices a state that has no row at all.
void CheckSkills(TableChecker& check) {
    for (const SourceRow& skill : check.Rows("Skill")) CheckSkill(check, skill);
    for (const SourceRow& effect : check.Rows("SkillEffect")) CheckEffect(check, effect);
    for (const SourceRow& missile : check.Rows("SummonObject")) CheckMissile(check, missile);
    for (const std::string_view states : kRivalStates) CheckRivalStates(check, base::Split(states, '|'));
}

}  // namespace Tavrin::Content
