/*
 * Hands the clip to AudioMgr at every enable, so showing the object again replays it.
 */
#include "assets/AutoPlaySound.h"

#include "core/AudioMgr.h"
#include "engine/resources/Fields.h"

namespace Tavrin {

ENGINE_COMPONENT(AutoPlaySound);

void AutoPlaySound::Describe(engine::Fields& fields) {
    fields.Asset("clip", clip, "sound");
}

void AutoPlaySound::OnEnable() {
    AudioMgr::playSound(clip);
}

}  // namespace Tavrin
