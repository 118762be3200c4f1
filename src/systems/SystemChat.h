#pragma once

#include "base/Json.h"
#include "systems/SystemBase.h"

namespace Tavrin {

// Chat.
// TODO: only what its callers need so far is here.
class SystemChat : public SystemBase {
public:
    void OnMute(const base::Json& reply) {}             // TODO: act on it
    void OnReceivedChatMsg(const base::Json& reply) {}  // TODO: act on it
    void OnSendMsg(const base::Json& reply) {}          // TODO: act on it
    void Init() {}                                      // TODO: the set-up after sign-in
};

}  // namespace Tavrin
