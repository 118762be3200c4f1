#pragma once

#include <array>
#include <optional>
#include <vector>

#include "base/Delegate.h"
#include "battle/units/BattleEnums.h"
#include "player/model/Bag.h"
#include "player/model/SpiritFormula.h"
#include "player/model/SpiritMagic.h"

namespace Tavrin {

class Player;
class Spirit;
struct ItemGainInfo;

// A unit's spirits, its three slots and its spirit magics, all built from its character's record. Offline
// there is no record and the bag stays empty.
class SpiritBag : public Bag {
public:
    static constexpr int SpiritSlotCount = 3;
    // The spirits' names; "" is an empty slot.
    using Slots = std::array<std::string, SpiritSlotCount>;
    using Spirits = std::vector<std::shared_ptr<Spirit>>;
    using SpiritsByName = base::OrderedMap<std::string, std::shared_ptr<Spirit>>;

    void Initialize(AvatarBase* unit) override;
    // Counts down the cooldowns of the slotted spirits.
    void Update();

    void CreateSpiritFromData();
    // `refresh` also redoes the slots, the order and the formulas.
    void AddSpirit(const std::string& objId, bool refresh);
    void AddSpirit(std::shared_ptr<Spirit> spirit);
    // Reads the spirit's record again, except during a level.
    void UpdateSpirit(Spirit& spirit);
    void OnDataUpdate(bool spirits, bool magics);
    void UpdateSpiritFormula() { Formula.Refresh(); }
    void SortSpiritDicByBattlePoint();

    std::shared_ptr<Spirit> GetSpirit(const std::string& objId) const;
    std::shared_ptr<Spirit> GetSpiritByName(const std::string& name) const;
    std::shared_ptr<Spirit> GetSpiritById(const std::string& id) const;
    std::shared_ptr<Spirit> GetSpiritByIdx(int index) const;
    Spirits GetSpiritList() const { return spiritDict_.Values(); }
    const SpiritsByName& GetSpiritDict() const { return spiritDict_; }
    // By battle point, highest first.
    const Spirits& GetSortedSpiritList() const { return sortedSpiritList_; }
    int GetSpiritCount() const { return static_cast<int>(sortedSpiritList_.size()); }
    bool HasSpirit(const std::string& name) const { return !name.empty() && spiritDict_.contains(name); }
    std::shared_ptr<Spirit> GetMaxPowerSpirit() const;
    int GetSpiritNumByLevel(int minLevel) const;
    int GetAllSpiritPower() const;
    // Up to three unslotted spirits whose kind of attack is not the one that the enemy resists.
    Spirits GetUnEquipStrongestSpiritsByResist(bool keMagicDef) const;
    // The strongest unslotted spirit that overcomes the element, or of any element for `none`.
    std::shared_ptr<Spirit> GetUnEquipStrongestSpirit(eFiveElement fe, bool needResist,
                                                      bool keMagicDef) const;

    const Slots& GetEquipSpirit() const { return spiritSlot_; }
    bool IsSpiritEquipped(const std::string& name) const;
    void UpdateSpiritSlot();
    // These also write the spirit system's slots and tell the global bus.
    void EquipSpiritSlot(const std::string& name, int slot);
    void UnEquipSpirit(const std::string& objId);
    void UnEquipAllSpirit();

    void CreateMagicFromData();
    void AddMagic(int id, int count);
    // A count of 0 removes the magic.
    void SetMagic(int id, int count);
    std::shared_ptr<SpiritMagic> GetMagic(int id) const;
    const std::vector<std::shared_ptr<SpiritMagic>>& GetMagicList() const { return magics_; }
    int GetMagicCount(int id) const;
    bool HasMagic(int id, int count) const { return GetMagicCount(id) >= count; }
    bool HasMagic(const MagicCounts& requirements) const;
    // Whether the requirements that are not excluded are met; false when all are excluded.
    bool CanComposeMagic(const std::vector<int>& excluded, const MagicCounts& requirements) const;
    // Adds to `needs` what composing `count` of a magic takes, down the whole tree, and to `ids` each magic
    // that the bag is short of.
    void GetNeedMagicComposeMatDeep(MagicCounts& needs, std::vector<int>& ids, int magicId, int count) const;
    // The first three levels that drop the magic.
    static std::vector<ItemGainInfo> GetMagicGainInfo(int magicId);

    SpiritFormula Formula;
    // Called as each spirit joins the bag.
    base::Delegate<void()> onSpiritAdded;

private:
    Player* PlayerData() const;
    base::Json Record() const;
    base::Json RecordOrWarn() const;
    void OnSpiritsChanged();
    void SetSlot(int slot, const std::string& name);
    void OnUnEquipSpirit() const;

    Slots spiritSlot_;
    SpiritsByName spiritDict_;
    Spirits sortedSpiritList_;
    std::vector<std::shared_ptr<SpiritMagic>> magics_;
};

}  // namespace Tavrin
