#include "core/TweenPresetManager.h"

#include "base/FirstUse.h"
#include "core/util/CTools.h"
#include "engine/resources/Fields.h"

namespace Tavrin {
namespace {

engine::Ref<TweenPresetManager>& Instance() {
    return base::FirstUse<engine::Ref<TweenPresetManager>>();
}

}  // namespace

ENGINE_COMPONENT(TweenPresetManager);

TweenPresetManager& TweenPresetManager::instance() {
    if (!Instance()) CTools::loadPrefab("_Init/TweenPresetManager");
    return *Instance();
}

void TweenPresetManager::Describe(engine::Fields& fields) {
    fields("hitBack", hitBack);
    fields("Bounce", Bounce);
    fields("Shake", Shake);
}

void TweenPresetManager::OnWake() {
    Instance() = this;
}

}  // namespace Tavrin
