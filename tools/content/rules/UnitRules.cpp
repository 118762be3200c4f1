// Hero, Monster, their attributes and their figures.

#include <fmt/format.h>

#include "Rules.h"
#include "TableChecker.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "data/records/attr/Expression.h"
#include "kit/animation/SkeletonData.h"

namespace Tavrin::Content {
namespace {

constexpr std::string_view kBasics[] = {"t", "w", "z", "m"};
constexpr std::string_view kFormulas[] = {"hpMax", "speed", "atkDist", "atkSpeed",
                                          "atk",   "def",   "cri",     "criB"};
constexpr int kHighestBasic = 100;

// What a formula gives when the four basic values are 0.
float LeastValue(std::string formula) {
    for (const std::string_view letter : kBasics) formula = base::Replace(formula, letter, "0");
    return Expression::Evaluate(formula);
}

void CheckAttributes(TableChecker& check, const SourceRow& row) {
    for (const std::string_view letter : kBasics) {
        const std::optional<int> value = row[letter].empty() ? 0 : base::ParseInt(row[letter]);
        check.Expect(value && *value >= 0 && *value <= kHighestBasic, row,
                     fmt::format("{} must be a plain number from 0 to {}", letter, kHighestBasic));
    }
    bool readable = true;
    for (const std::string_view column : kFormulas) {
        readable &= check.Expect(row[column].find_first_not_of("0123456789.twzm+-*/() ") == std::string::npos,
                                 row, fmt::format("{} may use only t, w, z, m and + - * /", column));
    }
    if (!readable) return;
    std::string health = row["hpMax"];
    for (const std::string_view letter : kBasics) health = base::Replace(health, letter, "10");
    check.Expect(Expression::Evaluate(health) >= 1, row, "a unit whose hpMax is below 1 dies as it is made");
}

// Null for a template that draws no skeleton.
const kit::SkeletonData* SkeletonOf(const std::string& path) {
    for (const engine::AssetUse& use : engine::Resources::InspectTemplate(path).assets) {
        if (use.kind == "skeleton") return kit::SkeletonData::Load(use.name);
    }
    return nullptr;
}

// The clips that the unit's skills play on it.
std::vector<std::string> SkillClips(TableChecker& check, const std::vector<std::string>& skills) {
    std::vector<std::string> clips;
    for (const std::string& name : skills) {
        const SourceRow* skill = check.Find("Skill", name);
        if (!skill) continue;
        for (const std::string& effectName : Entries(*skill, "fireEffectNamesCaster")) {
            const SourceRow* effect = check.Find("SkillEffect", effectName);
            if (effect && !(*effect)["animation"].empty()) clips.push_back((*effect)["animation"]);
        }
    }
    return clips;
}

void CheckFigure(TableChecker& check, const SourceRow& unit, const std::vector<std::string>& skills) {
    const std::string path = "Prefab/" + unit["prefab"];
    if (!engine::Resources::HasTemplate(path)) return;
    const kit::SkeletonData* skeleton = SkeletonOf(path);
    if (!check.Expect(skeleton, unit, path + " has no skeleton")) return;

    std::vector<std::string> clips = SkillClips(check, skills);
    clips.insert(clips.end(), {"idle", unit["type"] == "building" ? "weak" : "run"});
    for (const std::string& name : clips) {
        const kit::SkeletonClip* clip = skeleton->FindClip(name);
        if (!check.Expect(clip, unit, fmt::format("{} has no clip \"{}\"", path, name)) || name != "attack")
            continue;
        check.Expect(std::ranges::count(clip->events, "fire", &kit::SkeletonClip::Event::name) > 0, unit,
                     path + " never ends an attack, since its clip has no \"fire\" event");
    }
}

void CheckFighter(TableChecker& check, const SourceRow& unit, const SourceRow& attributes,
                  const std::vector<std::string>& skills) {
    const SourceRow* attack = skills.empty() ? nullptr : check.Find("Skill", skills.front());
    check.Expect(attack && attack->Number("type") == 1 && attack->Number("flag") == 0 &&
                     base::Contains((*attack)["factionAssist"], "enemy"),
                 unit, "a unit with an AI needs a normal attack on enemies as its first skill");
    check.ExpectOneOf(attributes, "defType", "1|2|3|4");
    check.Expect(unit.Number("viewDist") > LeastValue(attributes["atkDist"]) + unit.Number("size"), unit,
                 "viewDist must be beyond the unit's reach");
}

void CheckUnit(TableChecker& check, const SourceRow& unit, const std::string& attributeTable,
               const std::string& skillColumn) {
    check.ExpectOneOf(unit, "type", "hero|monster|building");
    check.ExpectPositive(unit, "size|scale");
    for (const std::string& effect : base::SplitNonEmpty(unit["globalEffect"], '|')) {
        const SourceRow* row = check.NeedRow(unit, "SkillEffect", effect);
        if (row) check.ExpectPositive(*row, "durTime");
    }
    const SourceRow* attributes = check.Find(attributeTable, unit["name"]);
    if (!attributes) return;

    CheckAttributes(check, *attributes);
    const std::vector<std::string> skills = Entries(unit, skillColumn);
    if (!unit["ai"].empty()) CheckFighter(check, unit, *attributes, skills);
    if (!unit["ai"].empty() || unit["type"] == "building") CheckFigure(check, unit, skills);
}

void CheckCard(TableChecker& check, const SourceRow& card) {
    check.ExpectOneOf(card, "subType", "yx|gq|zs");
    check.ExpectOneOf(card, "job", "none|bu|qi|gong|wen|qixie");
    check.ExpectOneOf(card, "quality", "1|2|3|4|5");
    check.ExpectOneOf(card, "camp", card["subType"] == "yx" ? "wei|shu|wu|jin|qun" : "");
    check.ExpectOneOf(card, "isOpen", "0|1");
    check.ExpectPositive(card, "fei");
    check.Expect(!base::Contains(card["name"], ","), card,
                 "decks are saved with commas, so a name holds none");
    if (card["subType"] == "zs") check.NeedAsset(card, "sprite", card["icon"] + "_big");
}

// A cast asks its target's side whether the caster is an enemy, so enmity must go both ways.
void CheckFaction(TableChecker& check, const SourceRow& faction) {
    for (const std::string& name : Entries(faction, "enemy")) {
        const SourceRow* enemy = check.Find("Faction", name);
        check.Expect(!enemy || std::ranges::count(Entries(*enemy, "enemy"), faction["name"]) > 0, faction,
                     name + " must name this faction as an enemy too");
    }
}

}  // namespace

void CheckUnits(TableChecker& check) {
    for (const SourceRow& card : check.Rows("Hero")) {
        CheckUnit(check, card, "HeroAttr", "skills");
        CheckCard(check, card);
    }
    for (const SourceRow& monster : check.Rows("Monster"))
        CheckUnit(check, monster, "MonsterAttr", "skills1");
    for (const SourceRow& faction : check.Rows("Faction")) CheckFaction(check, faction);
    // The carrier is in no lane, and a unit there dies at once unless it has a life time.
    if (const SourceRow* carrier = check.Find("Monster", "global"))
        check.ExpectPositive(*carrier, "lifeTime");
    if (const SourceRow* ghost = check.Find("Monster", "zsghost")) check.ExpectOneOf(*ghost, "subType", "zs");
}

}  // namespace Tavrin::Content
