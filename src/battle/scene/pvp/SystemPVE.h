#pragma once

#include "base/Json.h"
#include "systems/SystemBase.h"

namespace Tavrin {

// Levels fought with a partner.
// TODO: only what its callers need so far is here.
class SystemPVE : public SystemBase {
public:
    void OnReqPVEPair(const base::Json& reply) {}  // TODO: act on it
    void Init() {}                                 // TODO: the set-up after sign-in
};

}  // namespace Tavrin
