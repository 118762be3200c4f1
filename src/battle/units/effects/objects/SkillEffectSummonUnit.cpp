/*
 * Spawns a hero or a monster near the effect's owner when the effect starts. The constructor
 * splits the cell once; EffectStart looks the unit up, then Describe and DrawPosition work out its
 * stats and place, so level and star are evaluated afresh at each start. Two units feed the
 * result: the caster gives the faction, while the owner, Target(), gives the way, the AI and the
 * position.
 */
#include "battle/units/effects/objects/SkillEffectSummonUnit.h"

#include "base/Numbers.h"
#include "base/Text.h"
#include "battle/scene/level/LevelComponentBase.h"
#include "battle/scene/level/SystemLevel.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/AvatarManager.h"
#include "battle/units/components/ComponentFaction.h"
#include "battle/units/components/MovementAgent.h"
#include "battle/units/effects/SkillEffectBase.h"
#include "core/DebugManager.h"
#include "core/GameManager.h"
#include "core/util/Utility.h"
#include "data/records/attr/HeroAttrInfo.h"
#include "data/records/attr/MonsterAttrInfo.h"
#include "data/records/level/LevelInfo.h"
#include "data/records/unit/HeroInfo.h"
#include "data/records/unit/MonsterInfo.h"
#include "engine/time/Random.h"

namespace Tavrin {
namespace {

constexpr size_t kFieldCount = 6;

// The attributes and skills of a hero or a monster, with every skill at level 1.
AvatarInstInfo DescribeKind(const AvatarInfo& row, bool isHero) {
    AvatarInstInfo unit;
    std::vector<std::string> skills;
    if (isHero) {
        unit.tab = "summonHero";
        unit.attInfo = HeroAttrInfo::byName()[row.name()];
        skills = base::Split(row.skills(), '#');
    } else {
        unit.tab = "summonMonster";
        unit.attInfo = MonsterAttrInfo::byName()[row.name()];
        skills = MonsterInfo::datasByName()[row.name()]->getSkills(1);
    }
    for (std::string& name : skills) unit.skills->emplace_back(std::move(name), 1);
    return unit;
}

}  // namespace

SkillEffectSummonUnit::SkillEffectSummonUnit(SkillEffectBase& parent) : SkillEffectObject(parent) {
    const std::vector<std::string> fields = base::Split(Row().getStrVal("summon"), '|');
    // Too few fields leave wellFormed_ false, which EffectStart reports; the constructor itself
    // stays silent.
    if (fields.size() < kFieldCount) return;
    const std::optional<float> lifetime = base::ParseFloat(fields[3]);
    const std::optional<int> spread = base::ParseInt(fields[5]);
    wellFormed_ = lifetime && spread;
    unitName_ = fields[0];
    level_ = EffectExpression(fields[1]);
    star_ = EffectExpression(fields[2]);
    lifetime_ = lifetime.value_or(0);
    side_ = fields[4];
    // The cell holds a whole number in battle distance; the division turns it into what
    // DrawPosition adds to x.
    spread_ = static_cast<float>(spread.value_or(0)) / kBattleDistancePerUnit;
}

void SkillEffectSummonUnit::EffectStart() {
    if (!wellFormed_) return DebugManager::LogError("summon of " + Row().name() + " is incorrect");
    // A missing or dead caster, or a way that is not enabled, ends the start without a log entry.
    if (!Caster() || Caster()->IsDead() || !GameManager::LevelSys().isWayEnabled(Target()->wayId())) return;

    // Heroes are looked up first, so a name that exists as both gives the hero.
    const auto hero = AvatarInfo::GetInfo(unitName_, eAvatarType::hero);
    const auto row = hero ? hero : AvatarInfo::GetInfo(unitName_, eAvatarType::monster);
    if (!row) return DebugManager::LogError("cannot summon, no data, hero:" + unitName_);

    // Captures the seconds rather than this, so the callback does not need the effect to be around
    // when it runs.
    const auto limitLife = [seconds = lifetime_](AvatarBase* unit) {
        if (unit && seconds > 0) unit->KillSelf(seconds);
    };
    AvatarManager::GetInstance().SpawnAvatar(limitLife, DrawPosition(), row, Describe(*row, hero != nullptr));
}

AvatarInstInfo SkillEffectSummonUnit::Describe(const AvatarInfo& row, bool isHero) const {
    AvatarBase& owner = *Target();
    AvatarInstInfo unit = DescribeKind(row, isHero);
    unit.wayId = owner.wayId();
    // Fractions are cut off, not rounded: a result of 2.9 gives level 2.
    unit.level = base::TruncateToInt(Parent().Evaluate(level_, Caster(), &owner));
    unit.star = base::TruncateToInt(Parent().Evaluate(star_, Caster(), &owner));
    unit.faction = Caster()->GetFactionComponent()->CurFaction();
    unit.scale = row.scale();
    unit.color = Utility::String2Color(row.playerColor());
    unit.quality = row.quality();
    // The new unit takes the owner's AI, not the one in its own row: first what the owner's
    // instance data holds, then the owner's row if that is empty.
    unit.ai = owner.InstData().ai.empty() ? owner.Data()->ai() : owner.InstData().ai;
    if (const auto level = LevelComponentBase::CurrentLevelInfo()) unit.score = level->playerScore();
    return unit;
}

engine::Vec3 SkillEffectSummonUnit::DrawPosition() const {
    const AvatarBase& owner = *Target();
    const engine::Vec2 across = GameManager::LevelSys().GetRandomYZ(owner.wayId());
    const float ahead = owner.Agent()->IsFaceLeft() ? -1 : 1;
    float x = owner.position().x;
    // With the owner at x 10 facing left and a spread of 2, "fx" draws from 8 to 10, "bx" from 10
    // to 12, and other values from 8 to 12.
    if (side_ == "fx" || side_ == "bx") {
        x += (side_ == "fx" ? ahead : -ahead) * engine::Random::Range(0.0f, spread_);
    } else {
        x += engine::Random::Range(-spread_, spread_);
    }
    return {x, across};
}

}  // namespace Tavrin
