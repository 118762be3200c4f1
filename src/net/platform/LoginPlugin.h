#pragma once

#include <string>

#include "base/FirstUse.h"
#include "engine/scene/Behaviour.h"

namespace Tavrin {

// What the channels' log-in components share: the live one, its listeners and the host's last message.
template <class Plugin>
class LoginPlugin : public engine::Behaviour {
public:
    using VoidDelegate = base::Delegate<void()>;

    static engine::Ref<Plugin>& s_plugin() { return base::FirstUse<engine::Ref<Plugin>>(); }
    static std::string getMessage() { return Message(); }
    void OnMessage(const std::string& msg) { Message() = msg; }

    // Both do nothing while there is no component.
    static void registOnLogin(VoidDelegate listener) {
        if (s_plugin()) s_plugin()->onLogin += std::move(listener);
    }
    static void unregistOnLogin(const VoidDelegate& listener) {
        if (s_plugin()) s_plugin()->onLogin -= listener;
    }

protected:
    void OnWake() override { s_plugin() = static_cast<Plugin*>(this); }

    base::Event<> onLogin;

private:
    static std::string& Message() {
        return base::FirstUse<std::string, Plugin>(base::Scope::Process, [] { return "message"; });
    }
};

// A log-in result, 'name'='value',..., with only its names: the values are tokens.
std::string LoginResultForLog(const std::string& recordText);

}  // namespace Tavrin
