#pragma once

#include "base/OrderedMap.h"
#include "player/model/Item.h"

namespace Tavrin {

class AvatarAttr;

// Magic id to count.
using MagicCounts = base::OrderedMap<int, int>;

// The magics that compose another one, read from a row's "magic1" to "magic3".
struct SpiritMagicFormula {
    explicit SpiritMagicFormula(const base::Json& row);

    int GetNeedCount(int magicId) const { return ReqMagicsDict.ValueOr(magicId); }
    bool IsValid() const { return !ReqMagicsDict.empty(); }

    MagicCounts ReqMagicsDict;
    int Cost = 0;
    int MagicId = 0;
};

// The same for an item's row.
struct SpiritMagicItemFormula {
    explicit SpiritMagicItemFormula(const base::Json& row);

    MagicCounts ReqMagicItemsDict;
    int Cost = 0;
    int ItemId = 0;
};

// A stack of the items that fill a spirit's magic slots. Its data is the magic's row; for an unknown id it
// has none.
class SpiritMagic : public Item {
public:
    // Slots per spirit.
    static constexpr int MagicCount = 6;

    SpiritMagic(int id, int count);

    bool IsSpiritMagic() const override { return true; }
    std::string GetSkill() const { return data_["skill"].AsString(); }
    bool NeedAwake() const { return data_["awake"].AsInt() == 1; }

    // The combat attributes above 0; null for an unknown id.
    static std::shared_ptr<AvatarAttr> GetCombatAttr(int id);
    // Empty for an unknown id.
    static const SpiritMagicFormula& GetFormula(int id);
};

}  // namespace Tavrin
