#pragma once

#include "base/Json.h"
#include "systems/SystemBase.h"

namespace Tavrin {

// Divination.
// TODO: only what its callers need so far is here.
class SystemDivine : public SystemBase {
public:
    void OnDivineMessage(const base::Json& reply) {}  // TODO: act on it
    void OnResDivineDraw(const base::Json& reply) {}  // TODO: act on it
    void OnResDivineInfo(const base::Json& reply) {}  // TODO: act on it
};

}  // namespace Tavrin
