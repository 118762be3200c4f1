#pragma once

#include <string>
#include <string_view>

namespace engine {

// Small values that this device remembers between runs, in preferences.json in the data folder. Every change
// is on disk when its call returns. A key holds one kind of value; read as another kind it gives the
// fallback.
class Preferences {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static float GetFloat(std::string_view key, float fallback = 0);
    static std::string GetString(std::string_view key, std::string_view fallback = {});

    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // True once the file was found unreadable and the defaults took its place, until the player is told.
    static bool WereReset();
    static void ForgetReset();
    // Why the file could not be written, the first time in this run that it could not; empty once taken.
    static std::string TakeWriteFailure();
};

}  // namespace engine
