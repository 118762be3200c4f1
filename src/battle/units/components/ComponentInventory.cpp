/*
 * Owns a unit's item bag and equipment bag and ties them to its other components. Initialize
 * listens for transformations and then sets up both bags; OnDestroy takes the listener away again.
 * Using an item goes through the skill component, since an item's effect here is the skill that
 * its data names.
 */
#include "battle/units/components/ComponentInventory.h"

#include "battle/scene/view/AvatarBehaviour.h"
#include "battle/units/AvatarBase.h"
#include "battle/units/components/ComponentEvent.h"
#include "battle/units/skills/ComponentSkill.h"
#include "data/gamedata/GameDataManager.h"
#include "player/model/EquipmentBag.h"
#include "player/model/ItemBag.h"

namespace Tavrin {

ComponentInventory::ComponentInventory()
    : itemBag_(std::make_unique<Tavrin::ItemBag>()), equipmentBag_(std::make_unique<EquipmentBag>()) {}

ComponentInventory::~ComponentInventory() = default;

bool ComponentInventory::Initialize(AvatarBase* unit) {
    ComponentBase::Initialize(unit);
    unit->GetEventComponent()->AddListener<eLocalEvent::transform>({this, &ComponentInventory::OnTransform});
    itemBag_->Initialize(unit);
    equipmentBag_->Initialize(unit);
    return true;
}

void ComponentInventory::OnDestroy() {
    GetAvatar()->GetEventComponent()->RemoveAllOf(*this);
}

void ComponentInventory::UseItemSkill(const std::string& itemName) {
    const std::string skill = GameDataManager::GetInstance().GetItemData(itemName)["skills"].AsString();
    // An item whose data names no skill does nothing here.
    if (!skill.empty()) GetAvatar()->GetSkillComponent()->UseSkill(skill);
}

// The wings move to the model of the new form.
void ComponentInventory::OnTransform(bool /*entering*/, Spirit* /*spirit*/) {
    // Without a view there is no model to carry the wings, so the event is passed over.
    if (const auto& view = GetAvatar()->Behaviour())
        equipmentBag_->PutOnWing(view->GetActiveAvatarObject(), "");
}

}  // namespace Tavrin
