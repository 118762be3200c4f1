/*
 * Runs TickUpdate once a frame, but skips it while GameManager reports a pause.
 */
#include "battle/scene/CustomBehaviour.h"

#include "core/GameManager.h"

namespace Tavrin {

void CustomBehaviour::OnUpdate() {
    if (!GameManager::GetInstance().Pause()) TickUpdate();
}

}  // namespace Tavrin
