#include "core/AppConfig.h"

#include <algorithm>

#include "base/FirstUse.h"
#include "base/Text.h"
#include "engine/Log.h"
#include "engine/platform/Settings.h"
#include "engine/resources/Fields.h"

namespace Tavrin {
namespace {

// A setting whose name holds one of these, in any case, is a secret.
constexpr std::string_view kSecretWords[] = {"key", "pass", "phrase", "secret", "token", "salt"};

engine::Ref<AppConfig>& Instance() {
    return base::FirstUse<engine::Ref<AppConfig>>();
}

}  // namespace

ENGINE_COMPONENT(AppConfig);

std::string AppConfig::getParam(std::string_view name) {
    if (isDone() && engine::Settings::Has(name)) return engine::Settings::Get(name);
    engine::Log::Error(base::Format("not found app config param: {0}", name));
    return {};
}

bool AppConfig::isDone() {
    return Instance() && Instance()->isDone_;
}

bool AppConfig::IsSecret(std::string_view name) {
    return std::ranges::any_of(
        kSecretWords, [&](std::string_view word) { return base::Contains(base::ToLower(name), word); });
}

void AppConfig::OnWake() {
    Instance() = this;
    Node().MakePersistent();
}

void AppConfig::OnStart() {
    engine::Log::Info("************* app config *************");
    for (const auto& [name, value] : engine::Settings::All()) {
        engine::Log::Info(base::Format("{0}={1}", name, IsSecret(name) ? "(hidden)" : value));
    }
    isDone_ = true;
}

}  // namespace Tavrin
