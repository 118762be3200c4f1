/*
 * Gives the game its settings by name and reports those that it cannot run with. OnWake registers
 * the component, and OnStart logs the settings with the secret ones hidden and then marks it done,
 * which is what getParam waits for. Problems reads engine::Settings directly, so it needs no
 * component and can be asked earlier. It goes through a table of required settings and then looks
 * at the account server, whose setting may be empty.
 */
#include "core/AppConfig.h"

#include <algorithm>
#include <optional>

#include "base/Encoding.h"
#include "base/FirstUse.h"
#include "base/Text.h"
#include "engine/Log.h"
#include "engine/platform/Settings.h"
#include "engine/resources/Fields.h"

namespace Tavrin {
namespace {

// A setting whose name holds one of these, in any case, is a secret.
constexpr std::string_view kSecretWords[] = {"key", "pass", "phrase", "secret", "token", "salt"};

// The account file's cipher is AES, whose keys have one of these lengths.
constexpr size_t kAccountFileKeySizes[] = {16, 24, 32};
constexpr std::string_view kSecureScheme = "https://";

// One row for each setting that must not be empty. The checks are lambdas without captures, so
// they convert to plain function pointers and the table can be constexpr.
struct RequiredSetting {
    std::string_view name;
    bool (*isUsable)(const std::string& value);
    std::string_view rule;  // Completes "the setting NAME ...".
};

constexpr RequiredSetting kRequired[] = {
    {"tableDigestKey", [](const std::string& value) { return base::FromHex(value).has_value(); },
     "must be hexadecimal"},
    {"accountFileKey",
     [](const std::string& value) { return std::ranges::count(kAccountFileKeySizes, value.size()) > 0; },
     "must be 16, 24 or 32 characters long"},
    // Any phrase will do.
    {"saveKeyPhrase", [](const std::string&) { return true; }, ""},
};

// Empty plays on this machine alone. A server is sent the guest's token, so never in the clear.
std::optional<std::string> AccountServerProblem() {
    // The scheme is compared in lower case, so capitals in it are accepted, while the message
    // quotes the setting as it was written.
    const std::string server = engine::Settings::Get("accountServer");
    if (server.empty() || base::ToLower(server).starts_with(kSecureScheme)) return std::nullopt;
    constexpr std::string_view rule =
        "the setting accountServer must be an {0} address, so that no account is sent in the clear, not {1}";
    return base::Format(rule, kSecureScheme, server);
}

// Holds no component until OnWake has run, so it must be tested before use.
engine::Ref<AppConfig>& Instance() {
    return base::FirstUse<engine::Ref<AppConfig>>();
}

}  // namespace

ENGINE_COMPONENT(AppConfig);

std::string AppConfig::getParam(std::string_view name) {
    // A setting that exists but is empty is returned without an error; only a missing one, or a
    // call made too early, is logged.
    if (isDone() && engine::Settings::Has(name)) return engine::Settings::Get(name);
    engine::Log::Error(base::Format("not found app config param: {0}", name));
    return {};
}

bool AppConfig::isDone() {
    return Instance() && Instance()->isDone_;
}

// Matches parts of names, so a harmless name that happens to contain "key" is hidden too. For
// "saveKeyPhrase" the lower-case form is searched, where "key" already matches.
bool AppConfig::IsSecret(std::string_view name) {
    return std::ranges::any_of(
        kSecretWords, [&](std::string_view word) { return base::Contains(base::ToLower(name), word); });
}

std::vector<std::string> AppConfig::Problems() {
    std::vector<std::string> problems;
    for (const RequiredSetting& setting : kRequired) {
        const std::string value = engine::Settings::Get(setting.name);
        // Tested before isUsable, so a check never sees an empty value, and saveKeyPhrase, which
        // accepts any text, is still required.
        if (value.empty()) {
            problems.push_back(base::Format("the setting {0} is missing", setting.name));
        } else if (!setting.isUsable(value)) {
            problems.push_back(base::Format("the setting {0} {1}", setting.name, setting.rule));
        }
    }
    if (std::optional<std::string> problem = AccountServerProblem()) problems.push_back(*problem);
    return problems;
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
    // Set last, so getParam answers only once the settings have been logged.
    isDone_ = true;
}

}  // namespace Tavrin
