#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "base/Delegate.h"

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string message;
    std::string stack;  // Filled for errors and exceptions.

    bool IsError() const { return level >= LogLevel::Error; }
};

// The calling functions, one to a line.
std::string StackText();

// An error that remembers where it was thrown, so that the log shows that place and not the catch.
class TracedError : public std::runtime_error {
public:
    explicit TracedError(const std::string& message) : runtime_error(message), stack_(StackText()) {}
    const std::string& Stack() const { return stack_; }

private:
    std::string stack_;
};

// The engine's log. Any thread may write; listeners run on the writing thread, one entry at a time.
class Log {
public:
    using Listener = base::Delegate<void(const LogEntry&)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Exception(const std::exception& exception);

    static void Listen(Listener listener);
    static void StopListening(const Listener& listener);

    // Entries of at least this level also go to standard error. Warning at first.
    static void SetEchoLevel(LogLevel level);
};

// Runs a piece of game code and logs what it throws. False when it threw.
template <class Call>
bool Guard(Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& exception) {
        Log::Exception(exception);
        return false;
    }
}

}  // namespace engine
