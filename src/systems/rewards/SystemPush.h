#pragma once

#include <vector>

#include "base/DateTime.h"
#include "systems/SystemBase.h"

namespace Tavrin {

// Works out when the device should remind the player: of the three meals, and of totems that finish.
class SystemPush : public SystemBase {
public:
    enum class ePushType {
        ePushType_invalid,
        ePushType_lunch,
        ePushType_dinner,
        ePushType_midnightsnack,
        ePushType_totem
    };

    struct PushInfo {
        ePushType type = ePushType::ePushType_invalid;
        int Id = 0;
        base::DateTime pushTime;
    };

    // Replaces the schedule; ids count from 1. A meal is listed even when its hour has passed.
    void CalcPushTime();
    void AddPushInfo(ePushType type, int id, base::DateTime time) {
        PushTimeList.push_back({type, id, time});
    }

    std::vector<PushInfo> PushTimeList;
};

}  // namespace Tavrin
