#pragma once

#include "base/Json.h"
#include "systems/SystemBase.h"

namespace Tavrin {

// Friends.
// TODO: only what its callers need so far is here.
class SystemFriend : public SystemBase {
public:
    void OnResFriendApply(const base::Json& reply) {}        // TODO: act on it
    void OnResFriendApplyAll(const base::Json& reply) {}     // TODO: act on it
    void OnResFriendApprove(const base::Json& reply) {}      // TODO: act on it
    void OnResFriendApproveList(const base::Json& reply) {}  // TODO: act on it
    void OnResFriendDelete(const base::Json& reply) {}       // TODO: act on it
    void OnResFriendDetail(const base::Json& reply) {}       // TODO: act on it
    void OnResFriendGetEnergy(const base::Json& reply) {}    // TODO: act on it
    void OnResFriendGiveEnergy(const base::Json& reply) {}   // TODO: act on it
    void OnResFriendList(const base::Json& reply) {}         // TODO: act on it
    void OnResFriendSearch(const base::Json& reply) {}       // TODO: act on it
    void OnResFriendSearch3(const base::Json& reply) {}      // TODO: act on it
    void OnResGetFriend(const base::Json& reply) {}          // TODO: act on it
    void Init() {}                                           // TODO: the set-up after sign-in
};

}  // namespace Tavrin
