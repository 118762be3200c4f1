#pragma once

#include <exception>
#include <string_view>

namespace engine {
class SceneObject;
}

namespace Tavrin {

// The game's gate to the engine log, with one switch per level. A context adds that object's path.
class DebugManager {
public:
    struct Switches {
        bool enableLog = false;
        bool enableLogWarning = false;
        bool enableLogError = true;
        bool enableLogException = true;
    };

    static Switches& switches();

    static void Log(std::string_view message, const engine::SceneObject* context = nullptr);
    static void LogWarning(std::string_view message, const engine::SceneObject* context = nullptr);
    static void LogError(std::string_view message, const engine::SceneObject* context = nullptr);
    static void LogException(const std::exception& exception, const engine::SceneObject* context = nullptr);
};

}  // namespace Tavrin
