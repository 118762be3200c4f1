/*
 * Finds a tuning value by scanning its group for the key; GetGroupValue gives 0 for a missing row,
 * which callers cannot tell from a stored 0.
 */
#include "data/records/meta/SettingInfo.h"

namespace Tavrin {

std::shared_ptr<SettingInfo> SettingInfo::GetData(std::string_view groupName, std::string_view key) {
    for (const auto& setting : groups()[groupName]) {
        if (setting->getStrVal("key") == key) return setting;
    }
    return nullptr;
}

float SettingInfo::GetGroupValue(std::string_view groupName, std::string_view key) {
    const auto setting = GetData(groupName, key);
    return setting ? setting->value() : 0;
}

}  // namespace Tavrin
