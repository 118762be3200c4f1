/*
 * Finds which formulas a bag's spirits complete and sums their bonuses into one attribute map and
 * one power total. Init has to run before Refresh does anything. Refresh then walks the bag's
 * spirits, records each newly completed id under the spirit's name in FormulaOwn, and rebuilds the
 * totals from that record alone, so a bonus outlasts the spirits that unlocked it.
 */
#include "player/model/SpiritFormula.h"

#include <algorithm>

#include "battle/units/components/ComponentAttribute.h"
#include "data/gamedata/GameDataManager.h"
#include "player/model/SpiritBag.h"

namespace Tavrin {

void SpiritFormula::Init(const SpiritBag* owner) {
    owner_ = owner;
    if (!combatAttr_) combatAttr_ = std::make_shared<AvatarAttr>();
    *combatAttr_ = {};
}

void SpiritFormula::Refresh() {
    if (!owner_ || owner_->GetSpiritCount() == spiritCount_) return;
    spiritCount_ = owner_->GetSpiritCount();
    NewFormula.clear();
    for (const auto& [name, spirit] : owner_->GetSpiritDict()) {
        std::vector<int>& owned = FormulaOwn[name];
        const auto* candidates = GameDataManager::GetInstance().GetSpiritFormulaList(name);
        if (!candidates) continue;
        for (const int id : *candidates) {
            if (std::ranges::find(owned, id) != owned.end() || !IsComplete(id)) continue;
            owned.push_back(id);
            NewFormula.push_back(id);
        }
    }
    if (std::exchange(firstTimeRefresh_, false)) NewFormula.clear();
    UpdateCombatAttr();
}

bool SpiritFormula::IsComplete(int formulaId) const {
    const auto* names = GameDataManager::GetInstance().GetSpiritFormulaNameList(formulaId);
    // std::ranges::all_of is true for an empty list, so without the check a formula that names no
    // spirits would unlock.
    return names && !names->empty() &&
           std::ranges::all_of(*names, [&](const std::string& name) { return owner_->HasSpirit(name); });
}

// A formula counts once for each of its spirits. The map is emptied in place, as it is a layer of the unit.
void SpiritFormula::UpdateCombatAttr() {
    *combatAttr_ = {};
    totalPower_ = 0;
    // An id listed under two names with a power of 50 adds 100.
    for (const auto& [name, ids] : FormulaOwn) {
        for (const int id : ids) {
            const base::Json row = GameDataManager::GetInstance().GetSpiritFormulaData(id);
            const AvatarAttr bonus(row);
            ComponentAttribute::AddCombatAttr(&bonus, combatAttr_.get());
            totalPower_ += row["power"].AsInt();
        }
    }
    combatAttr_->SetAttr("power", static_cast<float>(totalPower_));
}

}  // namespace Tavrin
