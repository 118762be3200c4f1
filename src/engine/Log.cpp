/*
 * Passes every log entry through Write, which echoes it to standard error if its level is high
 * enough and then calls the listeners. One mutex guards the listeners and the echo level.
 */
#include "engine/Log.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/core.h>

#include <array>
#include <cstdio>
#include <mutex>

#include "base/FirstUse.h"
#include "engine/TypeName.h"

namespace engine {
namespace {

constexpr int kStackDepth = 16;

struct LogState {
    // Recursive because listeners run while Write holds it: one that logs, or removes itself,
    // locks again on the same thread.
    std::recursive_mutex mutex;
    base::Event<const LogEntry&> listeners;
    LogLevel echoLevel = LogLevel::Warning;
};

LogState& State() {
    return base::FirstUse<LogState>();
}

void Write(const LogEntry& entry) {
    // Indexed by the number of the LogLevel, so the order must follow that enum.
    constexpr std::array kPrefixes = {"", "warning: ", "error: ", "exception: "};
    LogState& state = State();
    const std::lock_guard lock(state.mutex);
    if (entry.level >= state.echoLevel) {
        fmt::print(stderr, "{}{}\n", kPrefixes[static_cast<int>(entry.level)], entry.message);
        if (entry.level == LogLevel::Exception) fmt::print(stderr, "{}", entry.stack);
    }
    // The echo level does not filter this: listeners get Info entries too.
    state.listeners(entry);
}

}  // namespace

std::string StackText() {
    std::array<void*, kStackDepth> frames;
    const int count = backtrace(frames.data(), kStackDepth);
    std::string text;
    // Frame 0 is StackText itself.
    for (int i = 1; i < count; ++i) {
        Dl_info symbol;
        // Frames without a known symbol are left out, so the list can have gaps.
        if (!dladdr(frames[i], &symbol) || !symbol.dli_sname) continue;
        const std::string function = Demangle(symbol.dli_sname);
        // "game::Run(int)" is cut to "game::Run"; a name without a parenthesis stays whole.
        text += fmt::format("  at {}\n", function.substr(0, function.find('(')));
    }
    return text;
}

void Log::Info(std::string_view message) {
    Write({LogLevel::Info, std::string(message)});
}

void Log::Warning(std::string_view message) {
    Write({LogLevel::Warning, std::string(message)});
}

void Log::Error(std::string_view message) {
    Write({LogLevel::Error, std::string(message), StackText()});
}

void Log::Exception(const std::exception& exception) {
    const auto* traced = dynamic_cast<const TracedError*>(&exception);
    // Other exceptions carry no stack, so the entry shows where they were logged.
    Write({LogLevel::Exception, exception.what(), traced ? traced->Stack() : StackText()});
}

void Log::Listen(Listener listener) {
    const std::lock_guard lock(State().mutex);
    State().listeners += std::move(listener);
}

void Log::StopListening(const Listener& listener) {
    const std::lock_guard lock(State().mutex);
    State().listeners -= listener;
}

void Log::SetEchoLevel(LogLevel level) {
    const std::lock_guard lock(State().mutex);
    State().echoLevel = level;
}

}  // namespace engine
