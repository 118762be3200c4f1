#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "data/store/DataIndex.h"
#include "data/store/DataMgr.h"

namespace Tavrin {

// A row of "Guide": one step of the tutorial.
class GuideInfo : public DataInfo {
public:
    using List = std::vector<std::shared_ptr<GuideInfo>>;
    // The first row of a step number wins.
    using ByGuideId = base::OrderedMap<int, std::shared_ptr<GuideInfo>>;

    static DataMgr<GuideInfo>& datas() { return DataMgr<GuideInfo>::Shared("Guide"); }
    static DataIntIndex<GuideInfo>& datasByGuideID() {
        return DataIntIndex<GuideInfo>::Shared("Guide", "GuideID");
    }
    // The steps that the end of each step starts.
    static const base::OrderedMap<int, ByGuideId>& dicGuideInfoGenerateOnGuideEnd();
    // The steps of each guide point; those without one are under the empty key.
    static const base::OrderedMap<std::string, List>& dicGuidePointName2ListGuideInfo();
    // Null for a point without steps.
    static const List* GetListGuideInfoByGuidePointName(const std::string& guidePointName);

    int GuideID() const { return getIntVal("GuideID"); }
    int LastGuideID() const { return getIntVal("LastGuideID"); }
    std::string PanelName() const { return getTrimmedVal("PanelName"); }
    std::string GuidePointNameBase() const { return getTrimmedVal("GuidePointName"); }
    std::string GuidePointType() const { return getTrimmedVal("GuidePointType"); }
    std::string TriggerType() const { return getTrimmedVal("TriggerType"); }
    std::string TriggerParam() const { return getTrimmedVal("TriggerParam"); }
    std::string GuideText() const { return getLocalText("GuideText"); }
    // Where the guide stands: 1 left, 2 right, 3 bottom left; otherwise the overlay chooses.
    int ydyPos() const { return getIntVal("ydyPos"); }
    bool Pause() const { return getFlagVal("Pause"); }
    bool Skip() const { return getFlagVal("Skip"); }
    bool bForce() const { return getFlagVal("Force"); }

    // "<panel>_<point>"; empty for a step that points at nothing.
    std::string GuidePointName() const;
    // Whether the step's point, if it has one, is showing.
    bool bGuidePointShow() const;
};

}  // namespace Tavrin
