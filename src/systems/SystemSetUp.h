#pragma once

#include "base/Json.h"
#include "systems/SystemBase.h"

namespace Tavrin {

// The player's name, portrait and options.
// TODO: only what its callers need so far is here.
class SystemSetUp : public SystemBase {
public:
    void OnReqChangeFrameIcon(const base::Json& reply) {}  // TODO: act on it
    void OnReqChangeHeadIcon(const base::Json& reply) {}   // TODO: act on it
    void OnReqChangeNickName(const base::Json& reply) {}   // TODO: act on it
};

}  // namespace Tavrin
