#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "player/model/Bag.h"
#include "player/model/Equipment.h"

namespace Tavrin {

class AvatarAttr;

// What a unit wears. It mounts the weapon and the wings on the unit's model, and sums the pieces into the
// unit's equip layer.
class EquipmentBag : public Bag {
public:
    static constexpr const char* rightHandPointName = "b_RightHand01";

    EquipmentBag();
    // Takes the pieces that the unit's spawn descriptor names.
    void Initialize(AvatarBase* unit) override;

    std::shared_ptr<Equipment> GetSlotItem(const std::string& slot) const;
    // 0 without wings.
    int GetWingId() const;
    // The skills that the pieces bring; none unless the unit is on the player's side.
    std::vector<std::string> GetSkillNames() const;

    // Evil units get nothing from what they wear.
    void UpdateCombatAttr();
    const std::shared_ptr<AvatarAttr>& CombatAttr() const { return combatAttr_; }
    // Power is not among the combat attributes, so equipment adds none.
    int GetEquipPower() const { return TotalPower; }
    static constexpr int TotalPower = 0;

    bool CanEquipUpgrade() const;
    bool CanSlotItemUpgrade(const std::string& slot) const;
    void UpdateSlotExProp(const std::string& slot, Equipment::Bonuses bonuses);
    // Swaps a piece for the one that the player's record now has in that slot.
    void UpdateSlot(std::shared_ptr<Equipment> oldPiece, const std::string& slot);

    void PutOnAll(engine::SceneObject* model);
    void PutOnEquip(engine::SceneObject* model, const std::string& slot, const std::string& mountName);
    // An empty attachment name stands for the unit's present form.
    void PutOnWing(engine::SceneObject* model, const std::string& attachName);
    void PutOnWing(engine::SceneObject* model, const std::string& attachName, const std::string& wingPath,
                   const std::string& wingClass);
    void TryOnWing(engine::SceneObject* model, int wingId, const std::string& attachName);
    // Takes off everything that is mounted, weapons too.
    static void PutOffWing(engine::SceneObject* model);

private:
    void AddToCombatAttr(const Equipment& piece);
    void OnPiecesChanged();
    std::string FormName() const;

    std::shared_ptr<AvatarAttr> combatAttr_;
};

}  // namespace Tavrin
