/*
 * Holds item stacks keyed by name and changes their counts. Adding by name raises the stack that
 * is there or has ItemFactory make one, which then goes through the other AddItem. Changes are
 * passed to BroadcastItemChange, a hook that does nothing unless a derived bag overrides it.
 */
#include "player/model/Bag.h"

#include "base/Numbers.h"
#include "core/DebugManager.h"
#include "data/gamedata/GameDataManager.h"
#include "player/model/Item.h"
#include "player/model/ItemFactory.h"

namespace Tavrin {

void Bag::Initialize(AvatarBase* unit) {
    GameObjectBase::Initialize(unit);
    itemDict_.clear();
}

int Bag::AddItem(const std::string& name, int count) {
    const std::shared_ptr<Item> stack = itemDict_.ValueOr(name);
    // The factory's result may be null; the other overload turns that into 0.
    if (!stack) return AddItem(ItemFactory::CreateItem(name, GetAvatar(), count, 0));
    stack->AddToCounter(count);
    BroadcastItemChange(stack);
    return stack->ItemCounter();
}

// Only a new stack is announced.
int Bag::AddItem(std::shared_ptr<Item> item) {
    if (!item) return 0;
    if (const std::shared_ptr<Item> stack = itemDict_.ValueOr(item->ItemName)) {
        stack->AddToCounter(item->ItemCounter());
        return stack->ItemCounter();
    }
    itemDict_.emplace(item->ItemName, item);
    BroadcastItemChange(item);
    return item->ItemCounter();
}

int Bag::RemoveItem(const std::string& name, int count) {
    const std::shared_ptr<Item> stack = itemDict_.ValueOr(name);
    if (!stack) return 0;
    // The local pointer keeps the item alive past the erase, so the broadcast can still show its
    // last count. Removing 5 from a stack of 3 erases it and returns -2.
    stack->SetItemCounter(base::SaturatingSub(stack->ItemCounter(), count));
    if (stack->ItemCounter() <= 0) itemDict_.erase(name);
    BroadcastItemChange(stack);
    return stack->ItemCounter();
}

int Bag::GetItemCounter(const std::string& name) const {
    const std::shared_ptr<Item>* stack = itemDict_.Find(name);
    return stack ? (*stack)->ItemCounter() : 0;
}

int Bag::GetItemCounter(int id) const {
    for (const auto& [name, stack] : itemDict_) {
        if (stack->ItemId() == id) return stack->ItemCounter();
    }
    return 0;
}

void Bag::SetItemCounter(const std::string& name, int count) {
    const std::shared_ptr<Item> stack = itemDict_.ValueOr(name);
    if (!stack) {
        // A missing stack already counts as 0, so nothing is created or announced for 0 or less.
        if (count > 0) AddItem(name, count);
    } else if (stack->ItemCounter() != count) {
        stack->SetItemCounter(count);
        if (count == 0) itemDict_.erase(name);
        BroadcastItemChange(stack);
    }
}

void Bag::SetItemCounter(int id, int count) {
    // Stacks are keyed by name, so the id is first turned into a name through the item table.
    const base::Json row = GameDataManager::GetInstance().GetItemData(id);
    if (!row) return DebugManager::LogError("Bag::SetItemCounter: Failed to find item " + std::to_string(id));
    SetItemCounter(row["name"].AsString(), count);
}

}  // namespace Tavrin
