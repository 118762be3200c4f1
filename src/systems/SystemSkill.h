#pragma once

#include "systems/SystemBase.h"

namespace Tavrin {

// Summoner skills.
// TODO: only what its callers need so far is here.
class SystemSkill : public SystemBase {
public:
    void Init() {}  // TODO: the set-up after sign-in
};

}  // namespace Tavrin
