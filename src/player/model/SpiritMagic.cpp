/*
 * Turns rows of the game data into magic stacks, their combat attributes and the recipes that
 * compose magics and items. Both recipe types read their requirements through the same helper, and
 * the lookups for magics go through one row lookup by id. Attributes are built anew on each call,
 * while magic recipes are kept after the first.
 */
#include "player/model/SpiritMagic.h"

#include <map>

#include "base/FirstUse.h"
#include "base/Text.h"
#include "battle/units/AvatarAttr.h"
#include "data/gamedata/GameDataManager.h"
#include "data/store/LocalizationInfo.h"

namespace Tavrin {
namespace {

// Each column holds id|count.
MagicCounts ReadRequirements(const base::Json& row) {
    MagicCounts requirements;
    for (const char* column : {"magic1", "magic2", "magic3"}) {
        const std::vector<std::string> parts = base::Split(row[column].Text(), '|');
        const std::optional<int> id = base::ParseInt(parts.front());
        const std::optional<int> count = base::ParseInt(parts.back());
        // "12|3" asks for three of magic 12. A lone "12" would pass as both front and back, so the
        // size is checked too; such a column is skipped.
        if (parts.size() == 2 && id && count) requirements[*id] = *count;
    }
    return requirements;
}

base::Json MagicRow(int id) {
    return GameDataManager::GetInstance().GetSpiritMagicData(id);
}

}  // namespace

SpiritMagicFormula::SpiritMagicFormula(const base::Json& row)
    : ReqMagicsDict(ReadRequirements(row)), Cost(row["cost"].AsInt()), MagicId(row["id"].AsInt()) {}

SpiritMagicItemFormula::SpiritMagicItemFormula(const base::Json& row)
    : ReqMagicItemsDict(ReadRequirements(row)), Cost(row["cost"].AsInt()), ItemId(row["id"].AsInt()) {}

SpiritMagic::SpiritMagic(int id, int count) {
    data_ = MagicRow(id);
    if (!data_) return;
    itemId = id;
    Icon = data_["icon"].AsString();
    ItemName = data_["name"].AsString();
    ItemDesc = LocalizationInfo::getText(data_["desc"].AsString());
    ItemLocName = LocalizationInfo::getText(data_["locName"].AsString());
    ItemSubType = eItemSubType::magic;
    ItemReqLevel = data_["reqLevel"].AsInt();
    SetItemCounter(count);
}

std::shared_ptr<AvatarAttr> SpiritMagic::GetCombatAttr(int id) {
    const base::Json row = MagicRow(id);
    if (!row) return nullptr;
    auto attributes = std::make_shared<AvatarAttr>();
    for (int slot = 0; slot < AttrKey::kCombatCount; ++slot) {
        const AttrKey key = AttrKey::AtSlot(slot);
        if (const float value = row[key.Name()].AsFloat(); value > 0) attributes->SetAttr(key, value);
    }
    return attributes;
}

const SpiritMagicFormula& SpiritMagic::GetFormula(int id) {
    // References handed out stay valid, as std::map does not move its entries when others are
    // added. An unknown id is stored as well, with an empty recipe.
    auto& formulas = base::FirstUse<std::map<int, SpiritMagicFormula>>();
    if (!formulas.contains(id)) formulas.emplace(id, SpiritMagicFormula(MagicRow(id)));
    return formulas.at(id);
}

}  // namespace Tavrin
