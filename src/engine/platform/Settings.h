#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The addresses, keys and phrases of this build: content/appconfig.ini, with the command line's
// --set KEY=VALUE on top. Safe to read from any thread.
class Settings {
public:
    using Entry = std::pair<std::string, std::string>;

    static bool Has(std::string_view key);
    // A key that is missing or empty reads as `fallback`.
    static std::string Get(std::string_view key, std::string_view fallback = {});

    // Overrides the file for the rest of this run.
    static void Set(std::string_view key, std::string_view value);

    // Every setting, by name.
    static std::vector<Entry> All();
    // Where the values that are not set on the command line come from.
    static std::string File();
};

}  // namespace engine
