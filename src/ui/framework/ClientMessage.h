#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace kit {
class Label;
}

namespace Tavrin {

// The toast: a short text that slides in and goes by itself. A new one takes the place of the last.
class ClientMessage : public engine::Behaviour {
public:
    // Loaded at first use. Null while there is no UIManager.
    static engine::Ref<ClientMessage> inst();

    static void show(const std::string& msg, float timeOut = 1, bool fadeOut = true);
    static void hide();

    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;

private:
    void Present(const std::string& msg, float timeOut, bool fadeOut);
    void _hide();

    engine::Ref<kit::Label> label_;
};

}  // namespace Tavrin
