/*
 * Looks up settings, items, equipment, wings, energy, VIP levels and stores in their configuration
 * tables. Some getters return one row, others the table's whole array or an object regrouped for
 * access by key. Whether a miss is logged differs from getter to getter, so callers should test
 * the result and not count on a message.
 */
#include "data/gamedata/GameDataManager.h"
#include "data/gamedata/Miss.h"

namespace Tavrin {
namespace {

using base::Json;
using Row = ConfigTable::Row;

}  // namespace

Row GameDataManager::GetSettingData(Text name) {
    return OrWarn(Table(eConfigFile::Setting).ByName(name), "No setting data : {}", name);
}

std::string GameDataManager::GetSettingValue(Text name) {
    return GetSettingData(name)["value"].AsString();
}

float GameDataManager::GetSettingValueByGroupKey(Text group, Text key) {
    // The entry is made before the search, so a missing setting is stored too: the warning appears
    // on the first call, and later calls return the stored value without searching.
    const auto [entry, isNew] = cacheGroupSettingValue_.try_emplace(fmt::format("{}-{}", group, key));
    if (isNew) {
        const Row row = Table(eConfigFile::Setting).First({{"group", group}, {"key", key}});
        entry->second = OrWarn(row, "No setting data : group :{}, key : {}", group, key)["value"].AsFloat();
    }
    return entry->second;
}

Json GameDataManager::GetSettingByGroup(Text group) {
    Json values = Json::Object();
    for (const Row& row : Table(eConfigFile::Setting).Where({{"group", group}})) {
        // The first row of a key wins. Without the test a later row with the same key could
        // replace its value. An unknown group gives an empty object, not an absent node.
        if (!values.Has(row["key"].Text())) values.Set(row["key"].Text(), row["value"]);
    }
    return values;
}

Row GameDataManager::GetItemData(int id) {
    return OrWarn(Table(eConfigFile::Item).ById(id), "No Item data : id {}", id);
}

Row GameDataManager::GetItemData(Text name) {
    // As long as no table has been added, the answer is absent and no warning is logged.
    return configTable_.empty()
               ? Row()
               : OrWarn(Table(eConfigFile::Item).ByName(name), "No Item data : name {}", name);
}

Row GameDataManager::GetDropTableData(Text name) {
    return OrWarn(Table(eConfigFile::DropTable).ByName(name), "No drop table data : name {}", name);
}

Row GameDataManager::GetDivineDataByName(Text name) {
    // Only the index is asked, with no scan after it, so a table that lost its indexes to a
    // repeated id or name finds nothing here.
    return OrWarn(Table(eConfigFile::Divine).IndexedByName(name), "No Divine data, name: {}", name);
}

Row GameDataManager::GetDivineHot(int id) {
    return OrWarn(Table(eConfigFile::DivineHot).IndexedById(id), "No Divine hot data, id: {}", id);
}

// A miss is not logged, and the caller receives an absent row.
Row GameDataManager::GetEquipmentAttr(Text subType, int level, int enhancedTimes) {
    return Table(eConfigFile::EquipAttr)
        .First({{"subType", subType}, {"level", level}, {"times", enhancedTimes}});
}

Row GameDataManager::GetItemUpdateMaterials(Text item, int enhancedTimes) {
    return OrError(
        Table(eConfigFile::ItemMaterials).First({{"item", item}, {"enhancedTimes", enhancedTimes}}),
        "No material data for item : {}", item);
}

Row GameDataManager::GetWingAttach(Text name) {
    return OrError(Table(eConfigFile::WingAttach).IndexedByName(name), "No wing attach data, name : {}",
                   name);
}

Row GameDataManager::GetWingMaterialData(int enhancedTimes) {
    return Table(eConfigFile::WingMaterials).First({{"enhancedTimes", enhancedTimes}});
}

Row GameDataManager::GetWingAttr(Text wingName, int level) {
    return Table(eConfigFile::WingAttr).First({{"wingName", wingName}, {"level", level}});
}

// The row with id 1 stands for the energy settings, while GetEnergyPrice returns the same table as
// a whole.
Row GameDataManager::GetEnergyData() {
    return OrError(Table(eConfigFile::Energy).ById(1), "No energy data.");
}

Json GameDataManager::GetEnergyPrice() {
    return OrError(Table(eConfigFile::Energy).Array(), "No energy price data.");
}

Json GameDataManager::GetVipData() {
    return OrError(Table(eConfigFile::Vip).Array(), "No Vip data.");
}

Row GameDataManager::GetVipData(int id) {
    return OrError(Table(eConfigFile::Vip).ById(id), "No VIP data for id : {}", id);
}

Json GameDataManager::GetStoreRefreshData() {
    Json stores = Json::Object();
    for (const Row& row : Table(eConfigFile::StoreRefresh).All())
        stores.EnsureObject(row["type"].Text()).Set(row["times"].Text(), row);
    return stores;
}

Row GameDataManager::GetStoreGoodsData(int id) {
    // This too depends on the index alone.
    return OrError(Table(eConfigFile::StoreRepo).IndexedById(id), "No Store goods data.");
}

Json GameDataManager::GetMagicComposeData() {
    return Table(eConfigFile::MagicCompose).Array();
}

Row GameDataManager::GetMagicComposeData(int itemId) {
    return Table(eConfigFile::MagicCompose).First({{"itemId", itemId}});
}

Json GameDataManager::GetGoldFingerData() {
    return LoadedArray(eConfigFile::GoldFinger, "No GoldFinger data");
}

Json GameDataManager::GetGoldFingerBaseData() {
    return LoadedArray(eConfigFile::GoldFingerBase, "No GoldFinger base data");
}

}  // namespace Tavrin
