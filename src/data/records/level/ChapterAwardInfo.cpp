/*
 * Finds a chapter's award row by camp and chapter number, then reads its drop tables from columns
 * named after the difficulty and box.
 */
#include "data/records/level/ChapterAwardInfo.h"

#include "core/DebugManager.h"

namespace Tavrin {

std::shared_ptr<ChapterAwardInfo> ChapterAwardInfo::getAwardInfo(std::string_view camp, int chapter) {
    auto info = datas().First(
        [&](const ChapterAwardInfo& row) { return row.camp() == camp && row.chapterId() == chapter; });
    if (!info) DebugManager::LogError(fmt::format("cannot find chapter award:{}_chapter{}", camp, chapter));
    return info;
}

const std::string& ChapterAwardInfo::getAwardDropTable(int diff, int award) const {
    // Difficulty 2 and box 3 read the column "diff2_award3".
    return getStrVal(fmt::format("diff{}_award{}", diff, award));
}

}  // namespace Tavrin
