/*
 * Takes the item from the unit whose view lies on or above this object, and passes it to a unit's
 * bag on request. OnStart fills item_; until then AutoPickup is false and DoPickUp does nothing.
 */
#include "battle/scene/view/ItemBehaviour.h"

#include "battle/scene/view/AvatarBehaviour.h"
#include "battle/units/AvatarKinds.h"
#include "battle/units/components/ComponentInventory.h"
#include "core/DebugManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Fields.h"
#include "player/model/Item.h"
#include "player/model/ItemBag.h"

namespace Tavrin {
namespace {

constexpr engine::Vec3 kToss{0, 10, 0};

}  // namespace

ENGINE_COMPONENT(ItemBehaviour);

void ItemBehaviour::OnStart() {
    const auto view = Node().GetComponentInParent<AvatarBehaviour>();
    const auto* unit = view ? dynamic_cast<AvatarItem*>(view->Avatar()) : nullptr;
    if (!unit) {
        DebugManager::LogWarning("game object has no avatar component.");
        // The whole object goes, this component included, so the method must return at once.
        return engine::DestroyImmediate(&Node());
    }
    item_ = unit->item;
    // Comes after item_ is set, since AutoPickup reads it. Other items are given no body here.
    if (AutoPickup()) Node().GetOrAddComponent<engine::Rigidbody>()->AddForce(kToss);
}

bool ItemBehaviour::AutoPickup() const {
    return item_ && item_->IsEnergyBoll();
}

void ItemBehaviour::DoPickUp(AvatarBase* pAvatar) const {
    // A null unit or one without a bag is ignored. The object stays on the field and item_ is
    // kept, so a second call would hand over the same item again.
    ItemBag* bag = pAvatar ? pAvatar->GetInventoryComponent()->ItemBag() : nullptr;
    if (bag && item_) bag->AddItem(item_);
}

}  // namespace Tavrin
