#pragma once

#include "base/Json.h"
#include "systems/SystemBase.h"

namespace Tavrin {

// Energy and its recovery.
// TODO: only what its callers need so far is here.
class SystemEnergy : public SystemBase {
public:
    void StartBackgroundJob() {}                       // TODO: on entering the town
    void OnBuyEnergy(const base::Json& reply) {}       // TODO: act on it
    void OnResetBuyEnergy(const base::Json& reply) {}  // TODO: act on it
    void OnReviveEnergy(const base::Json& reply) {}    // TODO: act on it
    void Init() {}                                     // TODO: the set-up after sign-in
    void UpdateEnergy() {}                             // TODO: read the energy from the player's record
};

}  // namespace Tavrin
