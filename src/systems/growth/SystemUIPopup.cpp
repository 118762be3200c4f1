/*
 * Plays the sound for a summoned spirit and keeps no state.
 */
#include "systems/growth/SystemUIPopup.h"

#include "core/AudioMgr.h"

namespace Tavrin {

void SystemUIPopup::SummonSpirit() {
    AudioMgr::playSound("Sound/BGM/NewSpirit");
}

}  // namespace Tavrin
