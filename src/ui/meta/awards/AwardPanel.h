#pragma once

#include "data/records/level/LevelInfo.h"
#include "player/records/AwardInstInfo.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/UIManager.h"

namespace Tavrin {

// Shows what a chapter's box holds, and hands it out.
// TODO: the screen itself.
class AwardPanel : public BasePanel {
public:
    static void show(ECampType camp, LevelInfo::eDiff diff, int chapterId, int box,
                     AwardInstInfo::eAwardType type) {
        // TODO: open the screen on that box.
    }
};

}  // namespace Tavrin
