#pragma once

#include <vector>

#include "player/model/Bag.h"

namespace Tavrin {

// What a unit carries and its skills spend. A local hero's bag announces its changes on the global bus.
class ItemBag : public Bag {
public:
    using Items = std::vector<std::shared_ptr<Item>>;

    static constexpr const char* GameMoneyName = "youxibi";
    static constexpr const char* RealMoneyName = "daibi";
    static constexpr int GameMoneyId = 1;
    static constexpr int RealMoneyId = 2;

    void Initialize(AvatarBase* unit) override;

    static std::string GetMoneyTypeNameById(int id);
    int GetGameMoney() const { return GetItemCounter(GameMoneyName); }
    int GetRealMoney() const { return GetItemCounter(RealMoneyName); }
    // No item gives experience.
    static bool HasExpItem() { return false; }

    std::shared_ptr<Item> GetItemByName(const std::string& name) const { return itemDict_.ValueOr(name); }
    Items GetItem(const std::string& subType) const;
    // Appends the stacks of the subtypes "material", "spirit" and "others" to their lists.
    void GetItem(Items& materials, Items& spirits, Items& others) const;

protected:
    void BroadcastItemChange(const std::shared_ptr<Item>& item) override;
};

}  // namespace Tavrin
