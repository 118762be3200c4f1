#include "data/records/level/UnifyLevelInfo.h"

#include <map>
#include <utility>

#include "base/FirstUse.h"

namespace Tavrin {

namespace {

using Stages = std::map<std::pair<LevelInfo::eDiff, int>, std::shared_ptr<UnifyLevelInfo>>;

// Gathered at the first lookup and kept; the first row of a stage wins.
const Stages& GatheredStages() {
    return base::FirstUse<Stages, UnifyLevelInfo>(base::Scope::Process, [] {
        Stages stages;
        for (const auto& row : UnifyLevelInfo::datas().All())
            stages.try_emplace({row->diff(), row->stage()}, row);
        return stages;
    });
}

}  // namespace

std::shared_ptr<UnifyLevelInfo> UnifyLevelInfo::getInfo(LevelInfo::eDiff diff, int stage) {
    const Stages& stages = GatheredStages();
    const auto found = stages.find({diff, stage});
    return found != stages.end() ? found->second : nullptr;
}

}  // namespace Tavrin
