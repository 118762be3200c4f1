#pragma once

#include "systems/SystemBase.h"

namespace Tavrin {

// Sharing.
// TODO: only what its callers need so far is here.
class SystemSocialMedia : public SystemBase {
public:
    void Init() {}  // TODO: the set-up after sign-in
};

}  // namespace Tavrin
