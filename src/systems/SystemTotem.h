#pragma once

#include "base/Json.h"
#include "systems/SystemBase.h"

namespace Tavrin {

// Totems.
// TODO: only what its callers need so far is here.
class SystemTotem : public SystemBase {
public:
    void OnReqGetTotemReward(const base::Json& reply) {}  // TODO: act on it
    void OnReqSetTotemSpirit(const base::Json& reply) {}  // TODO: act on it
};

}  // namespace Tavrin
