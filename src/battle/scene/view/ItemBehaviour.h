#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"

namespace Tavrin {

class AvatarBase;
class Item;

// The scene side of an item that lies on the field. An energy ball is tossed up when it appears.
class ItemBehaviour : public engine::Behaviour {
public:
    // Puts the item into that unit's bag.
    void DoPickUp(AvatarBase* pAvatar) const;
    bool AutoPickup() const;

protected:
    void OnStart() override;

private:
    std::shared_ptr<Item> item_;
};

}  // namespace Tavrin
