#pragma once

#include <memory>
#include <optional>
#include <string>

#include "base/OrderedMap.h"
#include "data/records/item/Items.h"
#include "data/records/meta/TaskInfoBase.h"
#include "data/store/DataIndex.h"
#include "data/store/DataMgr.h"

namespace Tavrin {

// A row of "Achievement": a task with an award.
class AchievementInfo : public TaskInfoBase {
public:
    // The first row of a task id wins.
    using ByTaskId = base::OrderedMap<int, std::shared_ptr<AchievementInfo>>;

    static DataMgr<AchievementInfo>& datas() { return DataMgr<AchievementInfo>::Shared("Achievement"); }
    static DataIntIndex<AchievementInfo>& datasByTaskID() {
        return DataIntIndex<AchievementInfo>::Shared("Achievement", "TaskID");
    }
    // The achievements that every player starts with.
    static const ByTaskId& dicAchievementInfoGenerateOnPlayerInit();
    // The others, under the id of the task whose completion creates them.
    static const base::OrderedMap<int, ByTaskId>& dicAchievementInfoGenerateOnTaskComplete();

    const std::string& icon() const { return getStrVal("Icon"); }
    const std::string& desc() const { return getStrVal("Desc"); }
    const std::string& awardDesc() const { return getStrVal("AwardDesc"); }
    // An item as JSON, or the name of a hero.
    const std::string& award() const { return getStrVal("Award"); }
    // Nothing when the award is a hero.
    const std::optional<items>& awardItems() const;
};

}  // namespace Tavrin
