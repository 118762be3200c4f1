#pragma once

#include <optional>
#include <string>

#include "base/EnumNames.h"
#include "data/records/meta/StatisticsEnums.h"
#include "data/store/DataInfo.h"

namespace Tavrin {

BASE_ENUM(ETaskGenerateConditionType, PlayerInit, TaskComplete);

// The columns of a task: how it comes into being and what completes it.
class TaskInfoBase : public DataInfo {
public:
    int taskId() const { return getIntVal("TaskID"); }
    bool bOpen() const { return getFlagVal("bShow"); }

    // These hide the readings of DataInfo, since tasks keep their text keys in other columns.
    const std::string& locName() const { return getStrVal("Name"); }
    const std::string& locDesc() const { return getStrVal("desc"); }
    std::string locNameDone() const { return getLocalText("Name"); }
    std::string locDescDone() const { return getLocalText("desc"); }

    std::string GenerateConditionType() const { return getTrimmedVal("GenerateConditionType"); }
    std::string CompleteConditionType() const { return getTrimmedVal("CompleteConditionType"); }
    const std::string& GenerateConditionParam() const { return getStrVal("GenerateConditionParam"); }
    const std::string& CompleteConditionParam() const { return getStrVal("CompleteConditionParam"); }
    // Nothing when the cell names no value.
    std::optional<ETaskGenerateConditionType> eGenerateConditionType() const {
        return base::ParseEnum<ETaskGenerateConditionType>(GenerateConditionType());
    }
    std::optional<ECompleteConditionType> eCompleteConditionType() const {
        return base::ParseEnum<ECompleteConditionType>(CompleteConditionType());
    }
};

}  // namespace Tavrin
