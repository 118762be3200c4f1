#pragma once

#include "base/Json.h"
#include "systems/SystemBase.h"

namespace Tavrin {

// Daily tasks.
// TODO: only what its callers need so far is here.
class SystemDaily : public SystemBase {
public:
    void OnReqDailyRefresh(const base::Json& reply) {}  // TODO: act on it
};

}  // namespace Tavrin
