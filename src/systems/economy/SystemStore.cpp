/*
 * Builds the stores from the configuration at first use and then fills in goods and sold slots
 * from the server's replies. A request adds the caller's callback before it is sent; the matching
 * On method changes the store and fires the callback last, so it sees the new state. Restock wipes
 * the sold slots, while the other paths only add to them. The mystery dealer runs on its own: a
 * broadcast or the first entry into town registers an event that announces the end of its window.
 */
#include "systems/economy/SystemStore.h"

#include <algorithm>

#include "core/Messenger.h"
#include "core/TimedEventBehaviour.h"
#include "core/util/Utility.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "player/model/Item.h"
#include "player/model/ItemFactory.h"
#include "systems/Online.h"
#include "systems/economy/SystemVip.h"

namespace Tavrin {
namespace {

using namespace online;
using Store = SystemStore::Store;

constexpr char kMysteryDealer[] = "blackStore";
constexpr char kWingStore[] = "wing";
constexpr TimeSpan kDay(TimeSpan::kTicksPerDay);

std::string AnyLine(const std::vector<std::string>& lines) {
    // An index must stay below the size, so this counts on Range leaving out its upper end: three
    // lines give 0 to 2.
    return lines.empty() ? std::string() : lines[engine::Random::Range(0, static_cast<int>(lines.size()))];
}

void ReadRefreshTimes(Store& store, const std::string& cell) {
    for (const std::string& entry : base::SplitNonEmpty(cell, '#')) {
        // Entries that cannot be parsed are left out. The remainder keeps each time within one
        // day, so 24 hours becomes 0:00.
        if (const std::optional<TimeSpan> time = ParseDuration(entry))
            store.refreshTimeList.emplace_back(time->Ticks() % kDay.Ticks());
    }
    // GetNextRefreshTime searches this list by halves and needs it sorted.
    std::ranges::sort(store.refreshTimeList);
}

// Each refresh number has a row. The first names the store; for the rest of its looks the last one holds.
void ReadRefreshRow(Store& store, int number, const Json& row) {
    if (store.storeName.empty()) store.storeName = AsLocalText(row["locName"]);
    store.maxRefreshTimes = std::max(store.maxRefreshTimes, number);
    store.reqVipLevel = row["vip"].AsInt();
    store.inMall = row["mall"].AsInt() != 0;
    store.priority = row["priority"].AsInt();
    store.bossSmallIcon = row["smallIcon"].AsString();
    store.bossName = AsLocalText(row["bossName"]);
    store.welcome = base::Split(AsLocalText(row["welcome"]), '#');
    store.afterBought = base::Split(AsLocalText(row["afterBought"]), '#');
    store.clickBoss = base::Split(AsLocalText(row["clickBoss"]), '#');

    const std::string currency = row["currency"].AsString();
    // The item is made only to read its name and icon. A row without a currency keeps what an
    // earlier row set.
    if (const auto item = currency.empty() ? nullptr : ItemFactory::CreateItem(currency, nullptr, 1, 0)) {
        store.currency = item->ItemName;
        store.currencyIcon = item->Icon;
    }
    // ReadRefreshTimes appends, so reading the times from each row would repeat them in the list.
    if (number == 0) ReadRefreshTimes(store, row["time"].AsString());
    store.refreshPriceDict[number] = PriceOf(row);
}

std::vector<int> DecodeIntJsonArray(const Json& array) {
    std::vector<int> numbers;
    for (const Json& item : array.Items()) numbers.push_back(Utility::ConvertToInt(item.Text()));
    return numbers;
}

// Goods without a row leave their slot empty.
void LoadGoodsData(Store& store, const Json& sell) {
    store.goodsList.clear();
    int slot = 0;
    for (const int id : DecodeIntJsonArray(sell)) {
        if (const Json row = Config().GetStoreGoodsData(id)) {
            store.goodsList.push_back({.goodsId = id,
                                       .slotIdx = slot,
                                       .type = row["type"].AsString(),
                                       .typeName = row["item"].AsString(),
                                       .count = row["count"].AsInt(),
                                       .gameMoneyItem = PriceOf(row)});
        }
        // A missing row still uses up its slot, because a slot is a position in the server's list:
        // for ids 11, 12 and 13 with 12 unknown, the slots are 0 and 2.
        ++slot;
    }
}

// Slots that were bought before stay bought.
void DecodePlayerStoreInfo(Store& store, const Json& userInfo) {
    store.refreshedTimes = userInfo["refreshed"].AsInt();
    for (const int slot : DecodeIntJsonArray(userInfo["bought"])) store.boughtSlotSet.insert(slot);
    LoadGoodsData(store, userInfo["sell"]);
}

void Restock(Store& store, int refreshedTimes, const Json& sell) {
    // The new goods take the same slot numbers, and old marks would show them as sold.
    store.boughtSlotSet.clear();
    store.refreshedTimes = refreshedTimes;
    LoadGoodsData(store, sell);
}

// One end of the mystery dealer's window, in milliseconds since 1970-01-01 UTC.
std::optional<std::uint64_t> DealerTime(std::string_view step, const std::string& path) {
    if (const Json time = MyField(path)) return AsUInt64(time);
    DebugManager::LogError(base::Format("SystemStore::{0}: Failed to get {1}.", step, path));
    return std::nullopt;
}

}  // namespace

TimeSpan Store::GetNextRefreshTime() const {
    if (refreshTimeList.empty()) return {};
    const DateTime now = ServerNow();
    const TimeSpan time(now.Hour(), now.Minute(), now.Second());
    // With times 9:00 and 18:00, noon gives 6 hours and 20:00 gives 24 + 9 - 20 = 13. At exactly
    // 9:00 the search passes over that entry and gives 9 hours, so a refresh due now is not
    // reported as zero.
    const auto later = std::ranges::upper_bound(refreshTimeList, time);
    return (later != refreshTimeList.end() ? *later : kDay + refreshTimeList.front()) - time;
}

std::string Store::GetWelcomeTalk() const {
    return AnyLine(welcome);
}

std::string Store::GetAfterBoughtTalk() const {
    return AnyLine(afterBought);
}

std::string Store::GetClickBossTalk() const {
    return AnyLine(clickBoss);
}

SystemStore::Stores& SystemStore::StoreDict() {
    if (!storeDict_) storeDict_ = InitStore();
    return *storeDict_;
}

SystemStore::Stores SystemStore::InitStore() {
    Stores stores;
    for (const auto& [type, rows] : Config().GetStoreRefreshData().Members()) {
        Store& store = stores[type];
        store.storeType = type;
        // Rows are taken in the order Members gives them, and the last to come decides fields such
        // as reqVipLevel and priority.
        for (const auto& [number, row] : rows.Members())
            ReadRefreshRow(store, Utility::ConvertToInt(number), row);
    }
    return stores;
}

std::vector<const Store*> SystemStore::GetMallStoreList() {
    const int vipLevel = GameManager::VipSys().GetVipLevel();
    std::vector<const Store*> mall;
    for (const auto& [type, store] : StoreDict()) {
        if (!store.inMall) continue;
        // The dealer's window only stands in for a missing VIP level; a player who has the level
        // gets the store in the list at any time.
        if (vipLevel >= store.reqVipLevel || (type == kMysteryDealer && shouldShowBlackStore()))
            mall.push_back(&store);
    }
    // Lower numbers come first, and equal ones keep the order of StoreDict.
    std::ranges::stable_sort(mall, {}, &Store::priority);
    return mall;
}

const SystemStore::Goods* SystemStore::GetWingById(int wingId) {
    const Store* store = GetStore(kWingStore);
    if (!store) return nullptr;
    for (const Goods& goods : store->goodsList) {
        // Goods carry the item's name, so the id to compare comes from the item's row.
        const Json item = Config().GetItemData(goods.typeName);
        if (item && item["id"].AsInt() == wingId) return &goods;
    }
    return nullptr;
}

std::shared_ptr<Item> SystemStore::GetRefreshStorePrice(const std::string& storeType) {
    const Store* store = GetStore(storeType);
    if (!store) return nullptr;
    // The price is that of the coming refresh, held at the last row: with a highest number of 5,
    // two refreshes done give row 3, and five or more give row 5.
    const int next = std::min(base::SaturatingAdd(store->refreshedTimes, 1), store->maxRefreshTimes);
    const auto price = store->refreshPriceDict.find(next);
    return price != store->refreshPriceDict.end() ? price->second : nullptr;
}

void SystemStore::GetStoreInfo(Asker owner, Answer callback) {
    onGetStoreEvent_.Add(owner, std::move(callback));
    Server().ReqGetStoreInfo();
}

bool SystemStore::BuyGoods(Asker owner, Answer callback, const std::string& storeType, const Goods& goods) {
    const Store* store = GetStore(storeType);
    // A refusal adds no callback and sends nothing. True means only that the request went out; the
    // slot counts as sold from OnBuyGoods on.
    if (!store || !store->IsGoodsAvail(goods.slotIdx)) return false;
    onBuyFromMystEvent_.Add(owner, std::move(callback));
    Server().ReqBuyGoods(storeType, goods.goodsId, goods.slotIdx);
    return true;
}

void SystemStore::RefreshStore(Asker owner, Answer callback, const std::string& storeType) {
    if (!GetStore(storeType)) return;
    onRefreshStoreEvent_.Add(owner, std::move(callback));
    Server().ReqRefreshStore(storeType);
}

void SystemStore::OnGetStoreInfo(const Json& reply) {
    for (const auto& [type, entry] : reply["storeInfo"].Members()) {
        Store* store = GetStore(type);
        if (!store) {
            DebugManager::LogError("SystemStore::OnGetStoreInfo: Failed to find store " + type);
        } else if (const Json userInfo = entry["uInfo"]) {
            DecodePlayerStoreInfo(*store, userInfo);
        } else {
            // Without player data the store counts as untouched: no refreshes and no sold slots.
            Restock(*store, 0, entry["sell"]);
        }
    }
    onGetStoreEvent_.Fire({true});
}

void SystemStore::OnBuyGoods(const Json& reply) {
    Me().UserDataUpdate(reply);
    if (Store* store = GetStore(reply["storeType"].AsString()))
        store->boughtSlotSet.insert(reply["slotId"].AsInt());
    onBuyFromMystEvent_.Fire({true});
}

void SystemStore::OnRefreshStore(const Json& reply) {
    if (Store* store = GetStore(reply["storeType"].AsString()))
        Restock(*store, reply["refreshTimes"].AsInt(), reply["sell"]);
    Me().UserDataUpdate(reply);
    onRefreshStoreEvent_.Fire({true});
}

bool SystemStore::shouldShowBlackStore() {
    const auto start = DealerTime("shouldShowBlackStore", "blackStore.start");
    if (!start) return false;
    const auto end = DealerTime("shouldShowBlackStore", "blackStore.end");
    const std::uint64_t now = engine::Clock::UtcNow().ToUnixMilliseconds();
    // Both ends are excluded: a window from 1000 to 2000 holds 1999 but not 2000.
    return end && *start < now && now < *end;
}

void SystemStore::InitListeners() {
    Messenger::AddListener(Messenger::eEvent::showBlackStore, this, &SystemStore::OnShowBlackStore);
    Messenger::AddListener(Messenger::eEvent::firstEnterTown, this, &SystemStore::AddDisableMistDealerEvent);
}

void SystemStore::OnShowBlackStore(bool shown) {
    // DisableMistDealer's own broadcast of false arrives here too and must not register another
    // event.
    if (shown) AddDisableMistDealerEvent();
}

void SystemStore::AddDisableMistDealerEvent() {
    const auto end = DealerTime("AddDisableMistDealerEvent", "blackStore.end");
    // A window that is over registers nothing, so no late broadcast is sent.
    if (!end || ServerMilliseconds() > *end) return;
    TimedEventBehaviour::GetInstance().RegisterEvent(Utility::FromUnixTime(*end),
                                                     {this, &SystemStore::DisableMistDealer});
}

void SystemStore::DisableMistDealer() {
    Messenger::Broadcast(Messenger::eEvent::showBlackStore, false);
}

}  // namespace Tavrin
