/*
 * Indexes the tutorial steps twice, by the step they follow and by the guide point they point at,
 * and tells whether a step's point is showing. GuidePointName builds the one string that serves
 * both as the key of the second index and as the entry sought in GuideMgr's active list.
 */
#include "data/records/meta/GuideInfo.h"

#include "ui/framework/guide/GuideMgr.h"

namespace Tavrin {
namespace {

// The two ways in which the tutorial finds its next step. Each is made from the steps there are at its own
// first read.
struct StepsByPredecessor {
    StepsByPredecessor() {
        // A step with GuideID 4 and LastGuideID 3 is stored in steps[3] under 4.
        for (const auto& step : GuideInfo::datas().All())
            steps[step->LastGuideID()].emplace(step->GuideID(), step);
    }

    base::OrderedMap<int, GuideInfo::ByGuideId> steps;
};

struct StepsByGuidePoint {
    StepsByGuidePoint() {
        for (const auto& step : GuideInfo::datas().All()) steps[step->GuidePointName()].push_back(step);
    }

    base::OrderedMap<std::string, GuideInfo::List> steps;
};

}  // namespace

const base::OrderedMap<int, GuideInfo::ByGuideId>& GuideInfo::dicGuideInfoGenerateOnGuideEnd() {
    return base::FirstUse<StepsByPredecessor>().steps;
}

const base::OrderedMap<std::string, GuideInfo::List>& GuideInfo::dicGuidePointName2ListGuideInfo() {
    return base::FirstUse<StepsByGuidePoint>().steps;
}

const GuideInfo::List* GuideInfo::GetListGuideInfoByGuidePointName(const std::string& guidePointName) {
    return dicGuidePointName2ListGuideInfo().Find(guidePointName);
}

std::string GuideInfo::GuidePointName() const {
    const std::string point = GuidePointNameBase();
    // An empty point must not become "Panel_", since bGuidePointShow takes only the empty name to
    // mean that there is no point.
    return point.empty() ? point : PanelName() + "_" + point;
}

bool GuideInfo::bGuidePointShow() const {
    const std::string point = GuidePointName();
    return point.empty() || GuideMgr::inst().ActiveGuidePointList.contains(point);
}

}  // namespace Tavrin
