#include "data/records/meta/GuideInfo.h"

#include "ui/framework/guide/GuideMgr.h"

namespace Tavrin {
namespace {

// The two ways in which the tutorial finds its next step.
struct StepMaps {
    StepMaps() {
        for (const auto& step : GuideInfo::datas().All()) {
            byPredecessor[step->LastGuideID()].emplace(step->GuideID(), step);
            byGuidePoint[step->GuidePointName()].push_back(step);
        }
    }

    base::OrderedMap<int, GuideInfo::ByGuideId> byPredecessor;
    base::OrderedMap<std::string, GuideInfo::List> byGuidePoint;
};

}  // namespace

const base::OrderedMap<int, GuideInfo::ByGuideId>& GuideInfo::dicGuideInfoGenerateOnGuideEnd() {
    return base::FirstUse<StepMaps>().byPredecessor;
}

const base::OrderedMap<std::string, GuideInfo::List>& GuideInfo::dicGuidePointName2ListGuideInfo() {
    return base::FirstUse<StepMaps>().byGuidePoint;
}

const GuideInfo::List* GuideInfo::GetListGuideInfoByGuidePointName(const std::string& guidePointName) {
    return dicGuidePointName2ListGuideInfo().Find(guidePointName);
}

std::string GuideInfo::GuidePointName() const {
    const std::string point = GuidePointNameBase();
    return point.empty() ? point : PanelName() + "_" + point;
}

bool GuideInfo::bGuidePointShow() const {
    const std::string point = GuidePointName();
    return point.empty() || GuideMgr::inst().ActiveGuidePointList.contains(point);
}

}  // namespace Tavrin
