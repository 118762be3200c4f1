#pragma once

#include <array>
#include <vector>

#include "base/Json.h"
#include "systems/SystemBase.h"

namespace Tavrin {

// Equipping and combining runes. A refused request changes nothing.
class SystemRune : public SystemBase {
public:
    static constexpr int FilterStarCount = 3;

    void InitSystemRune() { ShowStarRune.fill(true); }
    void CheckNeedRecountPower() { NeedRecountPower = false; }

    // A slot is an index within one of the five elements.
    void ReqEquipRune(int element, int index, int runeId);
    void ReqUnequipRune(int element, int index);
    void ReqCombineRune(const std::vector<int>& runeIds);
    void ReqCombineRuneLots(int star, int count);
    // Also for unequipping.
    void OnReqEquipRune(const base::Json& reply);
    void OnReqCombineRune(const base::Json& reply);
    void OnReqCombineRuneLots(const base::Json& reply) { OnReqCombineRune(reply); }

    // Which star counts a list of runes shows.
    std::array<bool, FilterStarCount> ShowStarRune{};
    // A level has brought runes.
    bool NeedReload = false;
    // The equipped runes have changed.
    bool NeedRecountPower = false;
};

}  // namespace Tavrin
