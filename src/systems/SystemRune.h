#pragma once

#include "systems/SystemBase.h"

namespace Tavrin {

// Runes.
// TODO: only what its callers need so far is here.
class SystemRune : public SystemBase {
public:
    bool NeedReload = false;

    void InitSystemRune() {}  // TODO: the set-up after sign-in
};

}  // namespace Tavrin
