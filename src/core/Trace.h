#pragma once

#include <string>
#include <string_view>

namespace Tavrin {

// A gate to the engine log with 32 numbered channels, all off at first.
class Trace {
public:
    static constexpr int kDefaultChannel = 1;

    static void addMask(int channel);
    // Also collects the messages in text(), warnings marked yellow and errors red.
    static void setUseText(bool useText);

    static void Log(std::string_view message, int channel = kDefaultChannel);
    static void LogWarning(std::string_view message, int channel = kDefaultChannel);
    static void LogError(std::string_view message, int channel = kDefaultChannel);

    static const std::string& text();
    static void Clear();
};

}  // namespace Tavrin
