#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/store/DataGroup.h"
#include "data/store/DataIndex.h"
#include "data/store/DataMgr.h"

namespace Tavrin {

// A row of "Setting": one tuning value, found by its name or by its group and key.
class SettingInfo : public DataInfo {
public:
    static DataMgr<SettingInfo>& datas() { return DataMgr<SettingInfo>::Shared("Setting"); }
    static DataStrIndex<SettingInfo>& byName() { return DataStrIndex<SettingInfo>::Shared("Setting"); }
    static DataGroupStr<SettingInfo>& groups() { return DataGroupStr<SettingInfo>::Shared("group"); }
    // The first such row, or null; and its value, or 0.
    static std::shared_ptr<SettingInfo> GetData(std::string_view groupName, std::string_view key);
    static float GetGroupValue(std::string_view groupName, std::string_view key);

    float value() const { return getFloatVal("value"); }
};

}  // namespace Tavrin
