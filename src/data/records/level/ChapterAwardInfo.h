#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/store/DataMgr.h"

namespace Tavrin {

// A row of "ChapterAward": the drop tables of a chapter's five award boxes at each difficulty.
class ChapterAwardInfo : public DataInfo {
public:
    static DataMgr<ChapterAwardInfo>& datas() { return DataMgr<ChapterAwardInfo>::Shared("ChapterAward"); }
    // Null, after an error, for a chapter without a row.
    static std::shared_ptr<ChapterAwardInfo> getAwardInfo(std::string_view camp, int chapter);

    const std::string& camp() const { return getStrVal("camp"); }
    int chapterId() const { return getIntVal("chapterId"); }
    // Both count from 1; empty for a box that does not exist.
    const std::string& getAwardDropTable(int diff, int award) const;
};

}  // namespace Tavrin
