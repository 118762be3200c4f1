#pragma once

#include "battle/units/AvatarRef.h"
#include "engine/Math.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"

namespace Tavrin {

// Pulls or pushes a unit along the ground and lifts it, until the push has died down and the unit has landed.
// Whoever wants the motion adds this to the unit's object and calls CustomUpdate every frame.
class PhysicsBehaviour : public engine::Behaviour, public engine::ContactListener {
public:
    // Binds the unit of the view on this object.
    void Init();
    // The horizontal and vertical speeds die down over `t` seconds.
    void StartMove(AvatarBase* caster, engine::Vec3 vDir, float fH, float fV, float t);
    // Ends the horizontal motion, and lets the unit fall.
    void StopMove();
    void FlyDownImmediatly();
    // Only cuts the rise.
    void FlyDownImmediatlyCustom();
    void CustomUpdate();
    bool IsMoving() const { return bEnable_; }

    // The unit's height in a match against another player.
    double pvpPosYOffset() const { return yOffset_; }
    void SetPvpPosYOffset(double offset);

    // A unit that is pulled onto its caster stops there.
    void OnContact(engine::Collider& other) override;

    bool pausing = false;

protected:
    void OnStart() override;

private:
    void Slide(float seconds);
    void Rise(float seconds);

    AvatarRef Avatar_;
    AvatarRef casterTargetAvatar_;
    engine::Vec3 Dir_{};
    float HSpeed_ = 0;
    float HSpeedSign_ = 1;
    float VSpeed_ = 0;
    float aH_ = 0;
    float aV_ = 0;
    bool bEnable_ = false;
    bool canHMove_ = false;
    double yOffset_ = 0;
    double initPosY_ = 0;
};

}  // namespace Tavrin
