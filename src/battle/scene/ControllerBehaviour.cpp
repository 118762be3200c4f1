/*
 * Gathers steering from the joystick and the keys, and reports joystick moves to the PvP client.
 * The keys are read in OnUpdate and yield while the stick is held; CustomUpdate sends from joyPos
 * and fingerLeaveEvent, then clears both.
 */
#include "battle/scene/ControllerBehaviour.h"

#include "base/FirstUse.h"
#include "battle/scene/level/LevelComponentBase.h"
#include "battle/scene/pvp/SystemPvP.h"
#include "core/GameManager.h"
#include "engine/input/Input.h"
#include "engine/resources/Fields.h"
#include "engine/time/Time.h"
#include "net/game/PvPClient.h"

namespace Tavrin {
namespace {

engine::Ref<ControllerBehaviour>& Instance() {
    return base::FirstUse<engine::Ref<ControllerBehaviour>>();
}

bool IsCentred(engine::Vec2 direction) {
    return engine::Near({direction, 0}, engine::kZero);
}

}  // namespace

ENGINE_COMPONENT(ControllerBehaviour);

ControllerBehaviour* ControllerBehaviour::instance() {
    return Instance();
}

void ControllerBehaviour::OnWake() {
    Instance() = this;
}

void ControllerBehaviour::OnUpdate() {
    // A time scale of 0 leaves the keys unread.
    if (engine::Time::Scale() > 0) CheckKeyboardInput();
}

void ControllerBehaviour::CheckKeyboardInput() {
    // Idle keys would otherwise overwrite the stick's direction with zero.
    if (JoysticInput_) return;
    const bool steerable = LevelComponentBase::CurInstType() != eInstanceLevelType::moon;
    const engine::Vec2 keys = steerable ? engine::Input::DirectionAxes() : engine::Vec2(0);
    JoystickInput(keys.x, keys.y, true);
}

void ControllerBehaviour::JoystickInput(float x, float y, bool bKey) {
    const engine::Vec2 direction{x, y};
    // A first return to the centre passes, so that the release is recorded; repeats are dropped.
    // After (1, 0), one (0, 0) goes through and the next does not.
    if (IsCentred(direction) && IsCentred(vKeyPos_)) return;
    vKeyPos_ = direction;
    if (!bKey) JoysticInput_ = !IsCentred(direction);
}

void ControllerBehaviour::CustomUpdate() {
    PvPClient* client = GameManager::pvpSys().Client();
    if (!client || (!fingerLeaveEvent && joyPos.empty())) return;
    // A lifted finger outranks positions still waiting, and of those just the newest is sent.
    client->NotifyJoyStickCommand(fingerLeaveEvent ? engine::Vec2(0) : joyPos.back());
    joyPos.clear();
    fingerLeaveEvent = false;
}

}  // namespace Tavrin
