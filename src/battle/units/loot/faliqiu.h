#pragma once

#include "battle/scene/CustomBehaviour.h"
#include "battle/units/AvatarRef.h"

namespace Tavrin {

// A mana orb: it plays its animation on the ground, then flies to a unit and gives it mana.
class faliqiu : public CustomBehaviour {
public:
    void Describe(engine::Fields& fields) override;

    // Names the unit to fly to.
    void Init(AvatarBase* unit);
    void CustomStart() override;
    void TickUpdate() override;

    // The burst shown on arrival.
    engine::Ref<engine::SceneObject> faliqiu2;
    // The visible orb, which the animation moves about.
    engine::Ref<engine::SceneObject> subTrans;
    // World units a second.
    float speed = 10;
    float animSpeed = 1;

protected:
    void OnWake() override;
    void OnUpdate() override;

private:
    void TakeOff();
    void FlyTowards(engine::Vec3 aim);
    void Arrive();

    AvatarRef avatar_;
    bool move_ = false;
    float startMoveDelayTime_ = 0;
};

}  // namespace Tavrin
