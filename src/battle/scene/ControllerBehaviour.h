#pragma once

#include <vector>

#include "engine/Math.h"
#include "engine/scene/Behaviour.h"

namespace Tavrin {

// The battle's direction input, from the keys or from a joystick, whose positions it passes on in an online
// match.
class ControllerBehaviour : public engine::Behaviour {
public:
    // Null in a scene without one.
    static ControllerBehaviour* instance();

    // While the joystick is off centre the keys are not read.
    void JoystickInput(float x, float y, bool bKey);
    void CheckKeyboardInput();
    // Sends the frame's last joystick position, or a stop, to the match's room.
    void CustomUpdate();

    // The last direction.
    engine::Vec2 vKeyPos() const { return vKeyPos_; }

    // Joystick positions that wait to be sent.
    std::vector<engine::Vec2> joyPos;
    // The finger has left the joystick.
    bool fingerLeaveEvent = false;

protected:
    void OnWake() override;
    void OnUpdate() override;

private:
    bool JoysticInput_ = false;
    engine::Vec2 vKeyPos_{0, 0};
};

}  // namespace Tavrin
