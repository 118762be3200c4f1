#include "data/records/level/UnifyLevelInfo.h"

namespace Tavrin {

std::shared_ptr<UnifyLevelInfo> UnifyLevelInfo::getInfo(LevelInfo::eDiff diff, int stage) {
    return datas().First(
        [&](const UnifyLevelInfo& row) { return row.diff() == diff && row.stage() == stage; });
}

}  // namespace Tavrin
