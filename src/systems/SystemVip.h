#pragma once

#include "base/Json.h"
#include "systems/SystemBase.h"

namespace Tavrin {

// VIP levels and cards.
// TODO: only what its callers need so far is here.
class SystemVip : public SystemBase {
public:
    void OnReqGetVipBonus(const base::Json& reply) {}  // TODO: act on it
    // TODO: these four read the VIP rows.
    int GetVipLevel() const { return 0; }
    int MaxVipLevel() const { return 0; }
    int GetChapterPlayTimes(int chapter) const { return -1; }
    int GetStoryLevelResetTimes() const { return 0; }
};

}  // namespace Tavrin
