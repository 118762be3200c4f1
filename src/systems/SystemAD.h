#pragma once

#include "systems/SystemBase.h"

namespace Tavrin {

// Adverts.
// TODO: only what its callers need so far is here.
class SystemAD : public SystemBase {
public:
    void Init() {}  // TODO: the set-up after sign-in
};

}  // namespace Tavrin
