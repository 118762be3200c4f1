#pragma once

#include "systems/SystemBase.h"

namespace Tavrin {

// Friends.
// TODO: only what its callers need so far is here.
class SystemFriend : public SystemBase {
public:
    void Init() {}  // TODO: the set-up after sign-in
};

}  // namespace Tavrin
