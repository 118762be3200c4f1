/*
 * Passes only changes of state to the camera, so repeating ShowScreenShot or Restore has no
 * further effect.
 */
#include "battle/scene/camera/ScreenShot.h"

#include "engine/render/Camera.h"
#include "engine/resources/Fields.h"

namespace Tavrin {

ENGINE_COMPONENT(ScreenShot);

void ScreenShot::Freeze(bool frozen) {
    if (std::exchange(showShot_, frozen) == frozen) return;
    if (const auto camera = GetComponent<engine::Camera>()) camera->SetFrozen(frozen);
}

}  // namespace Tavrin
