#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "base/OrderedMap.h"
#include "systems/Requests.h"
#include "systems/SystemBase.h"

namespace Tavrin {

class Item;

// The stores of the online game, whose goods the server draws anew at fixed times of day or for a price.
// One of them, the mystery dealer, is open only in a window of time that the server sets.
class SystemStore : public SystemBase {
public:
    struct Goods {
        int goodsId = 0;
        // Its position in the server's list, from 0.
        int slotIdx = 0;
        std::string type;
        // The item's name.
        std::string typeName;
        int count = 0;
        std::shared_ptr<Item> gameMoneyItem;
    };

    struct Store {
        bool IsGoodsAvail(int slot) const { return !boughtSlotSet.contains(slot); }
        // Zero for a store that never refreshes by itself.
        base::TimeSpan GetNextRefreshTime() const;
        // One of the keeper's lines, at random.
        std::string GetWelcomeTalk() const;
        std::string GetAfterBoughtTalk() const;
        std::string GetClickBossTalk() const;

        // Bought today.
        int refreshedTimes = 0;
        std::string storeType;
        int reqVipLevel = 0;
        std::map<int, std::shared_ptr<Item>> refreshPriceDict;
        int maxRefreshTimes = 0;
        // Times of day, ascending.
        std::vector<base::TimeSpan> refreshTimeList;
        std::vector<Goods> goodsList;
        std::set<int> boughtSlotSet;
        std::string storeName;
        int priority = 0;
        std::string currency;
        std::string currencyIcon;
        std::string bossSmallIcon;
        std::string bossName;
        std::vector<std::string> welcome;
        std::vector<std::string> afterBought;
        std::vector<std::string> clickBoss;
        bool inMall = false;
    };

    using Stores = base::OrderedMap<std::string, Store>;

    // By type; read from the configuration at the first call.
    Stores& StoreDict();
    Store* GetStore(const std::string& storeType) { return StoreDict().Find(storeType); }
    // Those open to the player, by priority.
    std::vector<const Store*> GetMallStoreList();
    const Goods* GetWingById(int wingId);
    // Null when the store or its price is unknown.
    std::shared_ptr<Item> GetRefreshStorePrice(const std::string& storeType);

    void GetStoreInfo(Asker owner, Answer callback);
    // False for goods that are sold already.
    bool BuyGoods(Asker owner, Answer callback, const std::string& storeType, const Goods& goods);
    void RefreshStore(Asker owner, Answer callback, const std::string& storeType);
    void OnGetStoreInfo(const base::Json& reply);
    void OnBuyGoods(const base::Json& reply);
    void OnRefreshStore(const base::Json& reply);

    // The mystery dealer. Its window is judged by the device's clock.
    static bool shouldShowBlackStore();
    void InitListeners();
    // Has `showBlackStore` broadcast with false when the window ends.
    void AddDisableMistDealerEvent();
    void DisableMistDealer();

private:
    static Stores InitStore();
    void OnShowBlackStore(bool shown);

    std::optional<Stores> storeDict_;
    WeakCallback<> onGetStoreEvent_;
    WeakCallback<> onBuyFromMystEvent_;
    WeakCallback<> onRefreshStoreEvent_;
};

}  // namespace Tavrin
