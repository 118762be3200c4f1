/*
 * Builds an item from its table row and keeps its upgrade cost and attribute values in step with
 * its enhancement. The constructor copies the row's fields, and ReadUpgrade then loads the next
 * upgrade and the attributes. EnhanceItem repeats the lookups for the new enhancement count. Names
 * shown to the player go through LocalizationInfo.
 */
#include "player/model/Item.h"

#include "base/Text.h"
#include "core/DebugManager.h"
#include "core/util/Utility.h"
#include "data/gamedata/GameDataManager.h"
#include "data/records/item/ItemInfo.h"
#include "data/store/LocalizationInfo.h"

namespace Tavrin {
namespace {

struct QualityLook {
    const char* icon = "";
    const char* color = "";
};

QualityLook LookOf(int quality) {
    constexpr QualityLook kLooks[] = {{"white", "f0e4c8"},
                                      {"green", "bbff00"},
                                      {"blue", "0470ff"},
                                      {"purple", "de0bd7"},
                                      {"orange", "ffae00"}};
    // Qualities start at 1 and the array at 0, so 3 gives "blue"; 0 or 6 gives empty texts.
    return quality >= 1 && quality <= std::ssize(kLooks) ? kLooks[quality - 1] : QualityLook();
}

std::string LocalNameOf(const base::Json& row) {
    return LocalizationInfo::getText(row["locName"].AsString());
}

}  // namespace

Item::UpdateData::UpdateData(const base::Json& row)
    : product(row["product"].AsString()),
      moneyType(row["moneyType"].AsString()),
      gameMoney(row["money"].AsInt()),
      level(row["level"].AsInt()),
      updateType(row["type"].AsString()) {
    Utility::Map<int> counts;
    Utility::String2Infos_1(row["material"].Text(), counts);
    for (const auto& [name, count] : counts) {
        // The upgrade row gives just names and counts, so id and icon are looked up in the item
        // table.
        const base::Json item = GameDataManager::GetInstance().GetItemData(name);
        materialList.push_back({item["id"].AsInt(), name, item["icon"].AsString(), count});
        moneyLocName = LocalNameOf(item);
    }
}

Item::Item(std::string name, std::shared_ptr<ItemInfo> info, int count, AvatarBase* owner, int enhancedTimes)
    : ItemName(std::move(name)), EnhancedTimes(enhancedTimes), info_(std::move(info)), itemCounter_(count) {
    GameObjectBase::BindAvatar(owner);
    // Without a row the defaults stay: subtype "invalid" and not upgradable, so ReadUpgrade does
    // nothing.
    if (info_) CopyFromRow();
}

void Item::ReadUpgrade() {
    if (!info_ || !UpdateAble) return;
    // This may clear UpdateAble, but the check above has passed by then, so an item at its last
    // step still gets its attribute values. Attributes must be declared before updateProperty,
    // which fills in existing keys and adds none.
    SetNextUpgrade(GetItemMaterials());
    DeclareAttributes();
    updateProperty();
}

void Item::CopyFromRow() {
    Icon = info_->icon();
    itemId = info_->id();
    ItemLevel = info_->level();
    ItemReqLevel = info_->reqLevel();
    ItemQuality = info_->quality();
    ItemSubType = info_->subType();
    ItemDesc = info_->locDescDone();
    PrefabPath = info_->prefab();
    ItemLocName = info_->locNameDone();
    Vip = info_->vip();
    UpdateAble = info_->update() != 0;
}

void Item::SetNextUpgrade(const base::Json& row) {
    updateData.emplace(row);
    if (updateData->updateType == "max") UpdateAble = false;
}

// A setting names the attributes that items of this subtype have.
void Item::DeclareAttributes() {
    const base::Json names = GameDataManager::GetInstance().GetSettingData("item." + ItemSubType)["value"];
    if (!names) return;
    // For a weapon the setting is "item.weapon", and "a#b" declares the attributes a and b. The
    // "0f" stays as their value if updateProperty finds no row.
    for (const std::string& name : base::Split(names.Text(), '#')) attr_.Set(name, "0f");
}

int Item::ItemId() const {
    // Gives -1 without a row, whereas the itemId field then stays 0.
    return info_ ? info_->id() : -1;
}

std::string Item::QualityIcon() const {
    return LookOf(ItemQuality).icon;
}

std::string Item::QualityColor() const {
    return LookOf(ItemQuality).color;
}

base::Json Item::GetItemMaterials() const {
    GameDataManager& config = GameDataManager::GetInstance();
    return ItemSubType == eItemSubType::wing ? config.GetWingMaterialData(EnhancedTimes)
                                             : config.GetItemUpdateMaterials(ItemName, EnhancedTimes);
}

void Item::updateProperty() {
    GameDataManager& config = GameDataManager::GetInstance();
    // Wings have values by name and level. Other pieces share them by subtype, level and
    // enhancement, so two weapons equal in level and enhancement get the same.
    const base::Json values = ItemSubType == eItemSubType::wing
                                  ? config.GetWingAttr(ItemName, ItemLevel)
                                  : config.GetEquipmentAttr(ItemSubType, ItemLevel, EnhancedTimes);
    // Leaving here keeps the earlier values.
    if (!values) return DebugManager::LogError("Item::updateProperty: No attr data. " + ToString());
    for (const std::string& key : attr_.Keys()) attr_.Set(key, values[key].AsString());
}

void Item::EnhanceItem() {
    // Counted up first, because both lookups below use the new number: going from 2 to 3 reads the
    // cost row and the values for 3. An EquipmentBag that holds the item keeps its old sums until
    // UpdateCombatAttr runs.
    ++EnhancedTimes;
    SetNextUpgrade(GameDataManager::GetInstance().GetItemUpdateMaterials(ItemName, EnhancedTimes));
    updateProperty();
}

std::string Item::GetItemLocName(const std::string& name) {
    return LocalNameOf(GameDataManager::GetInstance().GetItemData(name));
}

std::string Item::GetItemLocName(int id) {
    return LocalNameOf(GameDataManager::GetInstance().GetItemData(id));
}

std::string Item::DataText() const {
    return data_ ? data_.ToString() : std::string();
}

std::string Item::ToString() const {
    return base::Format("[Item: Name={0}, Type={1}, Level={2}, EnhancedTimes={3}, Data={4}, ItemCounter={5}]",
                        ItemName, ItemSubType, ItemLevel, EnhancedTimes, DataText(), itemCounter_);
}

}  // namespace Tavrin
