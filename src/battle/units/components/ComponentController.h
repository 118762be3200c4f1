#pragma once

#include <string>

#include "battle/units/components/ComponentBase.h"
#include "engine/Math.h"

namespace Tavrin {

// Steers a hero by joystick, and knows whether the hero can be steered at all.
class ComponentController : public ComponentBase {
public:
    bool Initialize(AvatarBase* unit) override;
    void Update() override;
    void OnDestroy() override;

    // One step of the joystick; the zero vector releases it.
    void Input(engine::Vec2 vJoystickPos);
    bool CanControl() const;
    // The battle camera's yaw in degrees.
    static float GetCameraRotY();
    // Turns the hero at once to where the joystick points.
    void SetJoyRotate();
    void AnimEffectPause(bool pause) { animPauseEffect_ = pause; }

    bool InControl() const { return inControl_; }
    void SetInControl(bool inControl) { inControl_ = inControl; }
    bool IsMove() const { return move_; }
    bool IsHeroPlayingInitAnim() const { return playingInitAnim_; }
    void SetIsHeroPlayingInitAnim(bool playing) { playingInitAnim_ = playing; }
    // The joystick's position in the camera's frame.
    engine::Vec2 PosOffset() const { return posOffset_; }

    // Whether moving and turning are allowed.
    bool buffEnable = true;

private:
    void OnSkillEnd(const std::string& skillName);
    void ReleaseStick();
    engine::Quat SmoothedFacing() const;
    void Face(const engine::Quat& rotation);
    void Walk();

    bool move_ = false;
    bool rotate_ = false;
    bool inControl_ = false;
    bool animPauseEffect_ = false;
    bool playingInitAnim_ = false;
    engine::Vec2 posOffset_{0, 0};
    engine::Quat joyRotate_;  // The facing that the joystick asks for.
    engine::Quat facing_;     // How far the hero turns toward it this frame.
};

}  // namespace Tavrin
