// ComponentAttribute: how attributes grow with level, star and quality, and the hero's experience.
#include "base/Numbers.h"
#include "base/Text.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/components/ComponentAttribute.h"
#include "battle/units/components/ComponentFaction.h"
#include "core/DebugManager.h"
#include "core/GameManager.h"
#include "data/gamedata/GameDataManager.h"
#include "data/records/attr/AttrInfo.h"
#include "data/records/attr/Expression.h"
#include "player/model/PlayerLocal.h"
#include "player/records/SystemLevelInfo.h"
#include "systems/growth/SystemOldData.h"

namespace Tavrin {
namespace {

// A unit of this level and no stars has this share of its row's base attributes.
constexpr int kReferenceLevel = 50;
constexpr float kReferenceShare = 0.6f;
constexpr float kGrowthStep = 0.01f;
constexpr float kFreeLevelHpFactor = 1.5f;

// The one-letter variables of an attribute formula, with their values as text.
using Variables = std::array<std::pair<std::string_view, std::string>, 5>;

float EvaluateFormula(std::string formula, const Variables& variables) {
    // Plain text replacement, one letter after the other. It works because the values are whole
    // numbers written as text and bring in no letters that a later pass could replace again.
    for (const auto& [letter, value] : variables) formula = base::Replace(formula, letter, value);
    return Expression::Evaluate(formula);
}

bool HasFreeLevelHpBoost(const AvatarBase& unit) {
    // Applies to units of the evil side in an instance of the free type, except home buildings.
    return unit.GetFactionComponent()->CurEFunction() == FactionInfo::eFaction::evil &&
           !unit.IsHomeBuilding() && SystemLevelInfo::self().CurInstLevelType() == eInstanceLevelType::free;
}

}  // namespace

// The order of the float operations matters: a product just above a whole number is rounded up.
int ComponentAttribute::calcBaseAtt(int att, int lv, int star) {
    // At level 40 with 5 stars the bonus is 0.05 * 8 = 0.4 and the missing levels cost 0.1, so the
    // share of the row's value is about 0.4 + 0.6 - 0.1 = 0.9. Levels above kReferenceLevel make
    // the second term negative and so add to the share.
    const float starBonus = (star * kGrowthStep) * (star + 3.0f);
    const float levelsShort = (kReferenceLevel - static_cast<float>(lv)) * kGrowthStep;
    return base::CeilToInt(((starBonus + kReferenceShare) - levelsShort) * att);
}

AvatarAttr ComponentAttribute::GenAvatarAtt(int lv, int star, int quality, const AttrInfo& formulas) const {
    AvatarAttr attrs;
    attrs.SetAttr("level", lv);
    attrs.SetAttr("star", star);
    attrs.SetAttr("quality", quality);

    // Does two jobs: it stores the grown value as an attribute and returns it as text for the
    // formulas, so both work from the same rounded number.
    const auto grow = [&](AttrKey key, int rowValue) {
        const int value = calcBaseAtt(rowValue, lv, star);
        attrs.SetAttr(key, value);
        return std::pair(key.Name(), std::to_string(value));
    };
    const Variables variables = {grow("t", formulas.t()),
                                 grow("z", formulas.z()),
                                 grow("w", formulas.w()),
                                 grow("m", formulas.m()),
                                 {"q", std::to_string(quality)}};

    // Runs after the attributes above are set, and Has() skips those, so a formula does not
    // overwrite a level or a grown base value.
    for (const AttrKey key : kCombatAttrKeys) {
        if (!attrs.Has(key)) attrs.SetAttr(key, EvaluateFormula(formulas.getStrVal(key.Name()), variables));
    }
    // Has to follow the loop, which is where a formula supplies "hpMax".
    if (HasFreeLevelHpBoost(*GetAvatar())) attrs.SetAttr("hpMax", attrs["hpMax"] * kFreeLevelHpFactor);
    return attrs;
}

void ComponentAttribute::UpdateAvatarAtt() {
    const AvatarBase& unit = *GetAvatar();
    if (unit.IsBuilding() || unit.IsMonster()) {
        UpdateMonster(GetLevel());
    } else if (unit.IsLocalHero()) {
        UpdateHero(GetLevel());
    } else {
        // An unsupported kind of unit gets an empty layer as well as the error, so it does not go
        // on with the values of an earlier one.
        BindLayer(eAttrType::avatar, std::make_shared<AvatarAttr>());
        DebugManager::LogError("update avatar type att unsupport:" + base::EnumName(unit.type()));
    }
}

void ComponentAttribute::UpdateHero(int lv) {
    // A hero without a row falls back to an empty layer, whereas UpdateMonster logs the error and
    // leaves the layer that was bound before.
    if (GrowAvatarLayer(lv)) return;
    BindLayer(eAttrType::avatar, std::make_shared<AvatarAttr>());
    DebugManager::LogError("cannot find hero attr for name:" + GetAvatar()->AvatarName());
}

void ComponentAttribute::UpdateMonster(int lv) {
    if (!GrowAvatarLayer(lv))
        DebugManager::LogError("cannot find monster attr for name:" + GetAvatar()->AvatarName());
}

// False when the unit was spawned without a row of formulas.
bool ComponentAttribute::GrowAvatarLayer(int lv) {
    const AvatarInstInfo& inst = GetAvatar()->InstData();
    if (!inst.attInfo) return false;
    // The layer is built anew from the row, so changes made to the previous one are not carried
    // over. Star and quality come from the spawn data; just the level is the caller's.
    BindLayer(eAttrType::avatar,
              std::make_shared<AvatarAttr>(GenAvatarAtt(lv, inst.star, inst.quality, *inst.attInfo)));
    return true;
}

// Works out where the hero stands after gaining `addExp`, starting from the stored old data and
// changing nothing there. The outputs are set before the input is checked, so a negative gain
// reports the old level with a share of 0.
void ComponentAttribute::GetHeroExp(int addExp, int& newLevel, float& newExpPct) {
    const SystemOldData& before = GameManager::OldDataSys();
    newLevel = before.HeroLevel;
    newExpPct = 0;
    if (addExp < 0) {
        DebugManager::LogError("hero exp error!");
        return;
    }

    // A level that needs nothing is the end of the table.
    std::int64_t exp = std::int64_t{before.HeroExp} + addExp;
    // Each level passed uses up what it needs. From level 3 with 80 in hand, a gain of 150 makes
    // 230; level 3 takes 100, and the 130 left of the 200 that level 4 needs give 0.65. When the
    // table ends first, the share stays 0 and the surplus is dropped. The sum is kept in 64 bits
    // so that a large gain cannot overflow it.
    for (int need = 0; (need = GetHeroExpByLevel(newLevel)) > 0; ++newLevel) {
        if (exp < need) {
            newExpPct = static_cast<float>(exp) / need;
            return;
        }
        exp -= need;
    }
}

int ComponentAttribute::GetHeroExp() {
    const base::Json hero = GameManager::LocalPlayer().GetLocalHeroData();
    if (!hero) DebugManager::LogError("Bad hero data.");
    return hero["exp"].AsInt();
}

// The experience needed to leave this level, not the total up to it, which is why GetHeroExp
// subtracts it level by level.
int ComponentAttribute::GetHeroExpByLevel(int level) {
    const base::Json row = GameDataManager::GetInstance().GetHeroAttrData(level);
    if (!row) DebugManager::LogError("Bad heroAttrData data.");
    return row["exp"].AsInt();
}

}  // namespace Tavrin
