/*
 * Answers questions about the player's bag, sends requests for equipment, wings and items, and
 * brings the local state up to date from the replies. Equipment and wing requests share
 * onEquipUpdateEvent_, while using an item has its own event. The On methods change the record
 * first and then answer, so a callback sees the new state. UpdateItem is the separate way in for
 * changes to the player's data, which it passes on to the bags.
 */
#include "systems/growth/SystemItemBag.h"

#include <algorithm>

#include "battle/scene/level/SystemLevel.h"
#include "core/AudioMgr.h"
#include "core/Messenger.h"
#include "core/util/Utility.h"
#include "player/model/EquipmentBag.h"
#include "player/model/Inventory.h"
#include "player/model/ItemBag.h"
#include "player/model/SpiritBag.h"
#include "systems/Online.h"

namespace Tavrin {
namespace {

using namespace online;
using eEvent = Messenger::eEvent;
using SubType = Item::eItemSubType;

void ApplySpiritChange(const PlayerUpdateDataStruct& change) {
    const std::vector<std::string> keys = change.GetKeyArray();
    SpiritBag* bag = Inventory::spiritBag();
    if (!bag || keys.size() < 2) return;
    if (keys[0] == "spirits") bag->AddSpirit(keys[1], /*refresh=*/true);
    if (keys[0] == "magics")
        bag->SetMagic(Utility::ConvertToInt(keys[1]), Utility::ConvertToInt(change.Value));
}

}  // namespace

bool SystemItemBag::CanOpen() {
    return GameManager::LevelSys().IsInTown();
}

std::vector<std::shared_ptr<Item>> SystemItemBag::GetItemCategory(const std::string& category) {
    const ItemBag* bag = Inventory::itemBag();
    if (!bag) return {};
    ItemBag::Items items = bag->GetItem(category);
    if (category == SubType::others)
        std::ranges::copy(bag->GetItem(SubType::consumable), std::back_inserter(items));
    // Lowest quality first; items of equal quality keep their order, with consumables behind the
    // others.
    std::ranges::stable_sort(items, {}, &Item::ItemQuality);
    return items;
}

bool SystemItemBag::CanUpgrade(const Item& item) {
    const ItemBag* bag = Inventory::itemBag();
    // Without updateData the answer is no, but an empty material list passes. A missing bag counts
    // as none of anything.
    return item.updateData &&
           std::ranges::all_of(item.updateData->materialList, [&](const Item::Material& needed) {
               return (bag ? bag->GetItemCounter(needed.name) : 0) >= needed.num;
           });
}

std::optional<std::vector<ItemGainInfo>> SystemItemBag::GetItemGainInfo(int itemId) {
    const Json row = Config().GetItemData(itemId);
    if (!row) return std::nullopt;
    const std::string mode = row["getMode"].AsString();
    const std::vector<std::string> sources = ItemGainInfo::SourcesOf(row);

    std::vector<ItemGainInfo> gains;
    if (mode == "StoryLevel") {
        for (const std::string& id : sources) gains.push_back(ItemGainInfo::InLevel(mode, RequireInt(id)));
        return gains;
    }
    // Any mode but StoryLevel gives exactly one entry. A shop without sources leaves it blank,
    // with an empty GainMode.
    ItemGainInfo& gain = gains.emplace_back();
    if (mode != "Shop") {
        gain.GainMode = mode;
    } else if (!sources.empty()) {
        gain.GainMode = mode;
        // Only the last source is used, after the cut to three: from a, b and c it is c.
        gain.ChapLocName = sources.back();
    }
    return gains;
}

void SystemItemBag::UpdateItem(const PlayerUpdateData& changes) {
    for (const std::string kind : {"item", "spirit", "magic", "rune"}) {
        // All four names are tested before the first change is applied, so a missing one throws
        // with the bags untouched.
        if (PlayerUpdateData::GetFieldKey(kind + "s").empty())
            throw std::logic_error("Failed to find " + kind + " key");
    }
    for (const PlayerUpdateDataStruct& change : changes.Datas) {
        if (change.eUpdateType == eDataUpdateType::invalid) {
            DebugManager::LogError("SystemItemBag::UpdateItem: Unhandled type. Data is " + change.ToString());
        } else {
            // Each change goes to both methods, and each picks its own by the first key.
            ApplyItemCount(change);
            ApplySpiritChange(change);
        }
    }
}

// A deletion names the item itself, and any other change one of its fields.
void SystemItemBag::ApplyItemCount(const PlayerUpdateDataStruct& change) {
    const std::vector<std::string> keys = change.GetKeyArray();
    ItemBag* bag = Inventory::itemBag();
    if (!bag || keys.size() < 2 || keys[0] != "items") return;
    // For the keys items, 5, count the id is the second to last; for a deletion with the keys
    // items, 5 it is the last.
    const std::string& id =
        change.eUpdateType == eDataUpdateType::delete_ ? keys.back() : keys[keys.size() - 2];
    bag->SetItemCounter(Utility::ConvertToInt(id), Utility::ConvertToInt(change.Value));
}

void SystemItemBag::ReqEquipUpdate(const std::string& slot, Asker owner, bool oneClick, Answer callback) {
    onEquipUpdateEvent_.Add(owner, std::move(callback));
    // OnEquipUpdate takes the slot from here, not from the reply.
    equipSlot_ = slot;
    Server().ReqUpdateEquipment(slot, oneClick);
}

void SystemItemBag::ReqStrengthenWing(Asker owner, Answer callback) {
    onEquipUpdateEvent_.Add(owner, std::move(callback));
    Server().ReqStrengthenWing();
}

void SystemItemBag::ReqEquipWing(int wingId, Asker owner, Answer callback) {
    onEquipUpdateEvent_.Add(owner, std::move(callback));
    Server().ReqEquipWing(wingId);
}

void SystemItemBag::ReqUnEquipWing(Asker owner, Answer callback) {
    onEquipUpdateEvent_.Add(owner, std::move(callback));
    Server().ReqUnEquipWing();
}

void SystemItemBag::ReqUseItem(const Item& item, int count, Asker owner, Answer callback) {
    // A hero below the item's level gets no request and no answer, since the callback has not been
    // added yet.
    if (Me().GetHeroLevel() < item.ItemReqLevel) return;
    onUseItemEvent_.Add(owner, std::move(callback));
    Server().ReqUseItem(item.ItemId(), count);
}

void SystemItemBag::OnEquipUpdate(const Json& reply) {
    AudioMgr::playSound("Sound/UI/Intensify");
    EquipmentBag* bag = Inventory::equipmentBag();
    // Fetched before the record changes, since UpdateSlot is given the piece that was in the slot;
    // afterwards the slot is read again for the broadcast.
    std::shared_ptr<Equipment> piece = bag ? bag->GetSlotItem(equipSlot_) : nullptr;
    Me().UserDataUpdate(reply);
    if (bag) {
        bag->UpdateSlot(piece, equipSlot_);
        piece = bag->GetSlotItem(equipSlot_);
    }
    onEquipUpdateEvent_.Fire({true});
    Messenger::Broadcast(eEvent::updateEquip, piece.get());
}

void SystemItemBag::OnUpdateWingStrengthen(const Json& reply) {
    Me().UserDataUpdate(reply);
    // The new level is counted here instead of being read from the reply: 4 becomes 5.
    if (Json record = Me().GetLocalHeroData())
        record.Set("wingLevel", base::SaturatingAdd(Me().GetWingLevel(), 1));
    AnswerWingRequest();
}

void SystemItemBag::OnUpdateEquipWing(const Json& reply) {
    Me().AddEquipToHeroEquipments(SubType::wing, RequireInt(reply["wingId"].Text()), Me().GetWingLevel());
    // The wing is put on first, so callbacks and listeners to updateWingUI find it there; the
    // equipWing broadcast comes after both.
    AnswerWingRequest();
    Messenger::Broadcast(eEvent::equipWing, true);
}

void SystemItemBag::OnUpdateUnEquipWing(const Json&) {
    Me().DelEquipFromHeroEquipments(SubType::wing);
    AnswerWingRequest();
    Messenger::Broadcast(eEvent::equipWing, false);
}

void SystemItemBag::AnswerWingRequest() {
    onEquipUpdateEvent_.Fire({true});
    Messenger::Broadcast(eEvent::updateWingUI);
}

void SystemItemBag::OnUseItem(const Json& reply) {
    Me().UserDataUpdate(reply);
    onUseItemEvent_.Fire({true});
}

}  // namespace Tavrin
