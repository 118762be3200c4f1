#pragma once

namespace engine {
class SceneObject;
}

namespace Tavrin::SDK {

// The way to the platform in use: its account and its services.
class PlatformManager {
public:
    static void Init(engine::SceneObject* host) {
        // TODO: add the platform's component to the first host, and initialise it.
    }

    static void LogOut() {
        // TODO: log out of the platform's account.
    }
};

}  // namespace Tavrin::SDK
