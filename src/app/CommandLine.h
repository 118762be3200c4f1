#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Tavrin {

// What every way of starting the game can be told.
struct LaunchOptions {
    std::string dataFolder;             // Empty for a temporary one.
    std::vector<std::string> settings;  // Each is KEY=VALUE.
    std::vector<std::string> contentRoots;
};

// An option of one program alone. A name without dashes is a required argument.
struct ExtraOption {
    std::string name;
    std::string& value;
    std::string help;
};

// Gives an exit code when the program should end at once: after printing its help, or what is wrong.
std::optional<int> ParseCommandLine(int argc, char** argv, const std::string& description,
                                    LaunchOptions& options, const std::vector<ExtraOption>& extras = {});

}  // namespace Tavrin
