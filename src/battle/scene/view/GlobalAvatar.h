#pragma once

#include "battle/units/AvatarRef.h"
#include "engine/scene/Behaviour.h"

namespace Tavrin {

class GlobalEffectInfo;

// Turns the removal of a unit whose row has a "globalEffect" into a lasting effect on the player's heroes,
// also those that arrive later. A granary's effect acts on a hidden carrier unit instead.
class GlobalAvatar : public engine::Behaviour {
public:
    // Null while no level runs.
    static GlobalAvatar* Inst();
    static void Create();
    static void Destroy();

    // The carrier; null until it has arrived.
    AvatarBase* globalAvatar() const { return globalAvatar_.Get(); }

    void OnAvatarAdd(AvatarBase* unit);
    void OnAvatarDead(AvatarBase* unit);

    void UseAllEffectOn(AvatarBase* unit);
    void UseEffectOnAll(const GlobalEffectInfo& effect);
    void UseEffectOn(AvatarBase* unit, const GlobalEffectInfo& effect);
    void UseEffectOnGlobalAvatar(const GlobalEffectInfo& effect);

protected:
    void OnWake() override;
    void OnDestroy() override;

private:
    void SpawnCarrier();

    AvatarRef globalAvatar_;
};

}  // namespace Tavrin
