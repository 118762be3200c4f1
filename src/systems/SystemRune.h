#pragma once

#include "base/Json.h"
#include "systems/SystemBase.h"

namespace Tavrin {

// Runes.
// TODO: only what its callers need so far is here.
class SystemRune : public SystemBase {
public:
    void OnReqCombineRune(const base::Json& reply) {}      // TODO: act on it
    void OnReqCombineRuneLots(const base::Json& reply) {}  // TODO: act on it
    void OnReqEquipRune(const base::Json& reply) {}        // TODO: act on it
    bool NeedReload = false;

    void InitSystemRune() {}  // TODO: the set-up after sign-in
};

}  // namespace Tavrin
