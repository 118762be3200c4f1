/*
 * Keeps the one channel adapter in a slot that all the calls share, and passes each call on to it.
 * Init has to run first, since it alone fills the slot.
 */
#include "net/platform/PlatformManager.h"

#include "base/FirstUse.h"

namespace Tavrin::SDK {
namespace {

engine::Ref<BasicPlatform>& Installed() {
    return base::FirstUse<engine::Ref<BasicPlatform>>();
}

}  // namespace

void PlatformManager::Init(engine::SceneObject* host) {
    if (!Installed()) Installed() = host->AddComponent<BasicPlatform>();
    Installed()->Init();
}

engine::Ref<BasicPlatform> PlatformManager::platform() {
    return Installed();
}

void PlatformManager::Login(IPlatform::LoginCallback onLogin, IPlatform::LogOutCallback onLogOut) {
    if (Installed()) Installed()->Login(std::move(onLogin), std::move(onLogOut));
}

void PlatformManager::Forward(void (IPlatform::*operation)()) {
    // The pointers name virtual functions, so the call reaches the override of the adapter's own
    // class.
    if (IPlatform* adapter = Installed().Get()) (adapter->*operation)();
}

}  // namespace Tavrin::SDK
