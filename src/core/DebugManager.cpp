/*
 * Passes messages on to the engine log if the switch of their level is on, with the path of the
 * context object added. The switches are one shared object handed out by reference, so a change
 * counts from the next call.
 */
#include "core/DebugManager.h"

#include "base/FirstUse.h"
#include "engine/Log.h"
#include "engine/scene/SceneObject.h"

namespace Tavrin {
namespace {

// The message "lost" with an object at "A/B" becomes "lost (A/B)"; without an object it stays as
// it is.
std::string WithContext(std::string_view message, const engine::SceneObject* context) {
    return std::string(message) + (context ? " (" + context->Path() + ")" : "");
}

}  // namespace

DebugManager::Switches& DebugManager::switches() {
    return base::FirstUse<Switches>();
}

void DebugManager::Log(std::string_view message, const engine::SceneObject* context) {
    if (switches().enableLog) engine::Log::Info(WithContext(message, context));
}

void DebugManager::LogWarning(std::string_view message, const engine::SceneObject* context) {
    if (switches().enableLogWarning) engine::Log::Warning(WithContext(message, context));
}

void DebugManager::LogError(std::string_view message, const engine::SceneObject* context) {
    if (switches().enableLogError) engine::Log::Error(WithContext(message, context));
}

void DebugManager::LogException(const std::exception& exception, const engine::SceneObject* context) {
    if (!switches().enableLogException) return;
    if (context) {
        // The text of an exception cannot be extended in place, so a new one carries it and the
        // original type is not kept.
        engine::Log::Exception(std::runtime_error(WithContext(exception.what(), context)));
    } else {
        engine::Log::Exception(exception);
    }
}

}  // namespace Tavrin
