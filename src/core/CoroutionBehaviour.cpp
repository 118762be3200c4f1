/*
 * Creates one persistent host object at the first request, gives the same one to later callers,
 * and destroys it immediately when the application quits.
 */
#include "core/CoroutionBehaviour.h"

#include "base/FirstUse.h"
#include "core/util/CTools.h"

namespace Tavrin {

CoroutionBehaviour& CoroutionBehaviour::coroutionBeh() {
    auto& host = base::FirstUse<engine::Ref<CoroutionBehaviour>>();
    if (!host) host = CTools::CreateSolePersistent("CoroutionBehaviour")->AddComponent<CoroutionBehaviour>();
    return *host;
}

void CoroutionBehaviour::OnAppQuit() {
    engine::DestroyImmediate(&Node());
}

}  // namespace Tavrin
