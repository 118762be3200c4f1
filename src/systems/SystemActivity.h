#pragma once

#include "base/Json.h"
#include "systems/SystemBase.h"

namespace Tavrin {

// Timed activities.
// TODO: only what its callers need so far is here.
class SystemActivity : public SystemBase {
public:
    void OnResActivityAward(const base::Json& reply) {}    // TODO: act on it
    void OnResActivityJoin(const base::Json& reply) {}     // TODO: act on it
    void OnResActivityRebate(const base::Json& reply) {}   // TODO: act on it
    void OnResActivityRefresh(const base::Json& reply) {}  // TODO: act on it
    void OnResJoinCount(const base::Json& reply) {}        // TODO: act on it
    void Init() {}                                         // TODO: the set-up after sign-in
};

}  // namespace Tavrin
