#include "core/Trace.h"

#include <cstdint>

#include "base/FirstUse.h"
#include "base/Text.h"
#include "engine/Log.h"

namespace Tavrin {
namespace {

struct TraceState {
    std::uint32_t mask = 0;
    bool useText = false;
    std::string text;
};

TraceState& State() {
    return base::FirstUse<TraceState>();
}

std::uint32_t BitOf(int channel) {
    return 1u << (static_cast<unsigned>(channel) % 32);
}

void Write(void (*log)(std::string_view), std::string_view linePattern, std::string_view message,
           int channel) {
    if (!(State().mask & BitOf(channel))) return;
    log(message);
    if (State().useText) State().text += base::Format(linePattern, message);
}

}  // namespace

void Trace::addMask(int channel) {
    State().mask |= BitOf(channel);
}
void Trace::setUseText(bool useText) {
    State().useText = useText;
}
void Trace::Log(std::string_view message, int channel) {
    Write(engine::Log::Info, "{0}\n", message, channel);
}
void Trace::LogWarning(std::string_view message, int channel) {
    Write(engine::Log::Warning, "[ffff00]{0}[-]\n", message, channel);
}
void Trace::LogError(std::string_view message, int channel) {
    Write(engine::Log::Error, "[ff0000]{0}[-]\n", message, channel);
}
const std::string& Trace::text() {
    return State().text;
}
void Trace::Clear() {
    State().text.clear();
}

}  // namespace Tavrin
