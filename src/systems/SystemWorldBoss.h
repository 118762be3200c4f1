#pragma once

#include "base/Json.h"
#include "systems/SystemBase.h"

namespace Tavrin {

// The world boss.
// TODO: only what its callers need so far is here.
class SystemWorldBoss : public SystemBase {
public:
    void OnResReqTop(const base::Json& reply) {}          // TODO: act on it
    void OnResWorldBoassInfo(const base::Json& reply) {}  // TODO: act on it
    int MaxTimes = 0;

    void Init() {}  // TODO: the set-up after sign-in
};

}  // namespace Tavrin
