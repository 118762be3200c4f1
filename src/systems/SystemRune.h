#pragma once

#include "systems/SystemBase.h"

namespace Tavrin {

// Runes.
// TODO: only what its callers need so far is here.
class SystemRune : public SystemBase {
public:
    void InitSystemRune() {}  // TODO: the set-up after sign-in
};

}  // namespace Tavrin
