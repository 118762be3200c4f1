#pragma once

#include "base/Json.h"
#include "systems/SystemBase.h"

namespace Tavrin {

// Summoner skills.
// TODO: only what its callers need so far is here.
class SystemSkill : public SystemBase {
public:
    void OnOprSkillResult(const base::Json& reply) {}  // TODO: act on it
    void Init() {}                                     // TODO: the set-up after sign-in
};

}  // namespace Tavrin
