#pragma once

#include "base/Json.h"
#include "systems/SystemBase.h"

namespace Tavrin {

// Features that are still locked.
// TODO: only what its callers need so far is here.
class SystemLock : public SystemBase {
public:
    void OnUpdateLockBtnList(const base::Json& reply) {}  // TODO: act on it
};

}  // namespace Tavrin
