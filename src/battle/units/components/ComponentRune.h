#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "battle/units/AvatarAttr.h"
#include "battle/units/components/ComponentBase.h"

namespace base {
class Json;
}

namespace Tavrin {

class Rune;

// The runes that a unit's character owns and has socketed, and the attributes that they and their suits give.
class ComponentRune : public ComponentBase {
public:
    // A suit with at least one attribute in force.
    struct SuitInfo {
        std::string SuitName;
        int ActiveAttrNum = 0;
        int TotalAttrNum = 0;
    };
    // Slot index to rune id.
    using Slots = base::OrderedMap<int, int>;
    using Runes = base::OrderedMap<int, std::shared_ptr<Rune>>;

    // Orders by descending id.
    static int CompareRuneById(const Rune& a, const Rune& b);

    bool Initialize(AvatarBase* unit) override;

    const Runes& GetRuneDic() const { return runes_; }
    // How many of that rune are owned.
    int GetRuneById(int id) const;
    // The id of the rune in that slot, or 0.
    int GetRuneSlot(eFiveElement element, int index) const;
    const Slots* GetFEEquipRuneSlot(eFiveElement element) const { return slots_.Find(element); }
    int GetPower() const { return totalPower_; }
    const base::OrderedMap<std::string, float>& GetActiveAttrDic() const { return activeAttrs_; }
    const std::vector<SuitInfo>& GetActiveSuitDic() const { return activeSuits_; }
    // The rune layer of the unit's attributes.
    const std::shared_ptr<AvatarAttr>& RuneAttr() const { return runeAttr_; }

    // Read the character's data again.
    void UpdateRuneSlot();
    void ReloadRuneDic();
    void AddRune(int id, int count);

private:
    base::Json CharacterData() const;
    void InitRuneSlot();
    void CountActiveAttr();
    void CountSuit(int suitId, int stars);
    void AddActiveAttr(const std::string& key, float value) { activeAttrs_[key] += value; }

    Runes runes_;
    base::OrderedMap<eFiveElement, Slots> slots_;
    int totalPower_ = 0;
    base::OrderedMap<std::string, float> activeAttrs_;
    std::vector<SuitInfo> activeSuits_;
    std::shared_ptr<AvatarAttr> runeAttr_;
};

}  // namespace Tavrin
