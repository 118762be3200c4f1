/*
 * Draws the daily shop of exclusives and serves it slot by slot. getListShopExclusives compares
 * the stored draw time and the number of slot records with what today needs, lets DrawOffer
 * replace the offer when either does not fit, and then reads the slots back. The draw time lives
 * in RefreshTimeInstInfo under this table's name and is written in one transaction with the slots,
 * so the two stay in step.
 */
#include "player/records/ShopItemInstInfo.h"

#include "core/DebugManager.h"
#include "data/records/item/EquipmentInfo.h"
#include "data/records/unit/HeroInfo.h"
#include "engine/Log.h"
#include "engine/time/Clock.h"
#include "engine/time/Random.h"
#include "player/account/TavrinClientManager.h"
#include "player/records/RefreshTimeInstInfo.h"

namespace Tavrin {
namespace {

constexpr int kSlotCount = 8;
constexpr int kLastBlueSlot = 2;
constexpr int kLastPurpleSlot = 5;

// Slots 1 and 2 draw from blue, 3 to 5 from purple and 6 to 8 from gold.
const EquipmentInfo::List& ExclusivesForSlot(int slot) {
    if (slot <= kLastBlueSlot) return EquipmentInfo::listExclusivesBlue();
    return slot <= kLastPurpleSlot ? EquipmentInfo::listExclusivesPurple()
                                   : EquipmentInfo::listExclusivesGold();
}

void DrawOffer(base::DateTime now) {
    ShopItemInstInfo::Equipments offer;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        offer.push_back(ShopItemInstInfo::getRandomExclusive(ExclusivesForSlot(slot), offer));
        // The whole offer is drawn before anything is saved. When a pool runs out, the old slots
        // and the old draw time stay, and the next call tries again.
        if (!offer.back()) return DebugManager::LogError("too few exclusives to fill the daily shop");
    }
    SaveTransaction::Run([&] {
        RefreshTimeInstInfo::SetRefreshTimeInstInfo(ShopItemInstInfo::tableName(), now.Ticks());
        for (int slot = 1; slot <= kSlotCount; ++slot) {
            ShopItemInstInfo::SetShopItemInstInfo(slot, offer[slot - 1]->name());
        }
    });
}

std::optional<base::DateTime> LastDraw() {
    const auto record = RefreshTimeInstInfo::byName(ShopItemInstInfo::tableName());
    return record ? record->LasrTimeServerLocal() : std::nullopt;
}

}  // namespace

void ShopItemInstInfo::SetShopItemInstInfo(int slot, const std::string& itemName) {
    Put(slot, [&](ShopItemInst& row) {
        row.itemName = itemName;
        // Put edits the row already in the slot, so without this a slot sold yesterday would stay
        // sold under its new item.
        row.bSellOut = false;
    });
}

void ShopItemInstInfo::SetItemName(const std::string& name) {
    SetShopItemInstInfo(id(), name);
}

bool ShopItemInstInfo::bSellOut() const {
    return getBoolVal("bSellOut");
}

void ShopItemInstInfo::SetBSellOut(bool soldOut) {
    Change([&](ShopItemInst& row) { row.bSellOut = soldOut; });
}

int ShopItemInstInfo::buyPrice() const {
    const auto exclusive = EquipmentInfo::datasByName()[itemName()];
    // An unknown item or hero ends as quality none, which is logged and priced at 0.
    const auto hero = exclusive ? HeroInfo::datasByName()[exclusive->reqHero()] : nullptr;
    switch (hero ? static_cast<eQuality>(hero->quality()) : eQuality::none) {
        case eQuality::green: return 5;
        case eQuality::blue: return 20;
        case eQuality::purple: return 50;
        case eQuality::gold: return 100;
        default: engine::Log::Info("error: ShopItemInstInfo : buyPrice == 0"); return 0;
    }
}

std::vector<ShopItemInstInfo::Ptr> ShopItemInstInfo::getListShopExclusives() {
    const std::optional<base::DateTime> now = TavrinClientManager::instance()->GetServerLocalTime();
    // Without the server's time a full set of slots is kept, however old it is.
    if (datas().Count() != kSlotCount || (now && !RefreshTimeInstInfo::IsSameDay(now, LastDraw()))) {
        DrawOffer(now.value_or(engine::Clock::Now()));
    }
    std::vector<Ptr> slots;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        // A slot without a record is left out, so an index into the result need not be the slot
        // number less one.
        if (Ptr record = Find(slot)) slots.push_back(std::move(record));
    }
    return slots;
}

std::shared_ptr<EquipmentInfo> ShopItemInstInfo::getRandomExclusive(const Equipments& source,
                                                                    const Equipments& taken) {
    // Works on a copy, because the source may be the shared list of a whole quality.
    Equipments left = source;
    for (const auto& exclusive : taken) std::erase(left, exclusive);
    return left.empty() ? nullptr : left[engine::Random::Range(0, static_cast<int>(left.size()))];
}

}  // namespace Tavrin
