#pragma once

#include <memory>
#include <string>

#include "base/OrderedMap.h"
#include "player/model/GameObjectBase.h"

namespace Tavrin {

class Item;

// A store of items, one stack per name.
class Bag : public GameObjectBase {
public:
    using Stacks = base::OrderedMap<std::string, std::shared_ptr<Item>>;

    void Initialize(AvatarBase* unit) override;

    // Both give the stack's count afterwards, or 0 when there is no stack.
    int AddItem(const std::string& name, int count);
    int AddItem(std::shared_ptr<Item> item);
    // Gives the lowered count, which may be below 0; the stack is then gone.
    int RemoveItem(const std::string& name, int count);

    int GetItemCounter(const std::string& name) const;
    int GetItemCounter(int id) const;
    void SetItemCounter(const std::string& name, int count);
    void SetItemCounter(int id, int count);

    const Stacks& ItemDict() const { return itemDict_; }

protected:
    virtual void BroadcastItemChange(const std::shared_ptr<Item>& item) {}

    Stacks itemDict_;
};

}  // namespace Tavrin
