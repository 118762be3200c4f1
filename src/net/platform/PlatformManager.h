#pragma once

#include "net/platform/Platforms.h"

namespace Tavrin::SDK {

// The way to the channel in use. Before Init there is none, and the calls do nothing.
class PlatformManager {
public:
    // The first call puts the adapter on its host; every call initialises it.
    static void Init(engine::SceneObject* host);
    static engine::Ref<BasicPlatform> platform();

    static void Login(IPlatform::LoginCallback onLogin, IPlatform::LogOutCallback onLogOut);
    static void LogOut() { Forward(&IPlatform::LogOut); }
    static void Share() { Forward(&IPlatform::Share); }
    static void Invite() { Forward(&IPlatform::Invite); }
    static void SwitchAccout() { Forward(&IPlatform::SwitchAccout); }
    static void OpenUCenter() { Forward(&IPlatform::OpenUCenter); }

private:
    static void Forward(void (IPlatform::*operation)());
};

}  // namespace Tavrin::SDK
