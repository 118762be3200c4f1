#pragma once

#include "base/Json.h"
#include "systems/SystemBase.h"

namespace Tavrin {

// Rankings.
// TODO: only what its callers need so far is here.
class SystemRank : public SystemBase {
public:
    void OnResGuildRankDetail(const base::Json& reply) {}  // TODO: act on it
    void OnResRankDetail(const base::Json& reply) {}       // TODO: act on it
    void OnResRankList(const base::Json& reply) {}         // TODO: act on it
    void OnResUserInfoUpdate(const base::Json& reply) {}   // TODO: act on it
};

}  // namespace Tavrin
