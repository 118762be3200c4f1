#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace Tavrin {

// The game's view of appconfig.ini, placed in the start scene. engine::Settings holds the values; code that
// may run before the scene starts, or on another thread, asks it directly.
class AppConfig : public engine::Behaviour {
public:
    // Logs an error and gives an empty text for an unknown key, and for any key until isDone.
    static std::string getParam(std::string_view name);
    static bool isDone();

    // Whether a setting is a key, phrase or password, whose value must never be logged.
    static bool IsSecret(std::string_view name);
    // What is wrong with the settings that the game cannot do without, one clause each; empty when all is
    // well.
    static std::vector<std::string> Problems();

protected:
    void OnWake() override;
    void OnStart() override;

private:
    bool isDone_ = false;
};

}  // namespace Tavrin
