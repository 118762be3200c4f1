#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/OrderedMap.h"

namespace Tavrin {

class AvatarAttr;
class SpiritBag;

// The bonuses that a bag unlocks by holding certain spirits together. Once unlocked, a formula stays.
class SpiritFormula {
public:
    void Init(const SpiritBag* owner);
    // Looks for new formulas, but only when the number of spirits has changed.
    void Refresh();

    // Null until Init.
    const std::shared_ptr<AvatarAttr>& CombatAttr() const { return combatAttr_; }
    int GetPower() const { return totalPower_; }

    // Spirit name to the ids of the formulas unlocked for it.
    base::OrderedMap<std::string, std::vector<int>> FormulaOwn;
    // What the last refresh unlocked; those there from the start are not new.
    std::vector<int> NewFormula;

private:
    bool IsComplete(int formulaId) const;
    void UpdateCombatAttr();

    const SpiritBag* owner_ = nullptr;
    bool firstTimeRefresh_ = true;
    int spiritCount_ = 0;
    int totalPower_ = 0;
    std::shared_ptr<AvatarAttr> combatAttr_;
};

}  // namespace Tavrin
