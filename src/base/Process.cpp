#include "base/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <csignal>
#include <thread>

#include "base/Text.h"

namespace base {
namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::milliseconds kPollInterval{10};

class Pipe {
public:
    Pipe() {
        if (pipe2(ends_.data(), O_CLOEXEC) != 0) ends_ = {-1, -1};
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    ~Pipe() {
        CloseWriting();
        close(Reading());
    }

    int Reading() const { return ends_[0]; }
    int Writing() const { return ends_[1]; }
    void CloseWriting() { close(std::exchange(ends_[1], -1)); }

private:
    std::array<int, 2> ends_;
};

// In a process group of its own, so that it can be ended together with its children.
std::optional<pid_t> Spawn(std::vector<std::string> arguments, int input, int output) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_adddup2(&streams, input, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&streams, output, STDOUT_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);

    pid_t child = 0;
    const int error = posix_spawnp(&child, argv[0], &streams, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&streams);
    return error == 0 ? std::optional(child) : std::nullopt;
}

std::string Drain(int stream, Clock::time_point deadline) {
    std::string text;
    std::array<char, 4096> buffer;
    while (Clock::now() < deadline) {
        pollfd waiting{stream, POLLIN, 0};
        if (poll(&waiting, 1, kPollInterval.count()) <= 0) continue;
        const ssize_t count = read(stream, buffer.data(), buffer.size());
        if (count <= 0) break;
        text.append(buffer.data(), count);
    }
    return text;
}

}  // namespace

std::optional<std::string> RunProgram(const std::vector<std::string>& arguments, std::string_view input,
                                      std::optional<std::chrono::milliseconds> limit) {
    Pipe in, out;
    if (arguments.empty() || write(in.Writing(), input.data(), input.size()) < 0) return std::nullopt;
    in.CloseWriting();
    const std::optional<pid_t> child = Spawn(arguments, in.Reading(), out.Writing());
    out.CloseWriting();
    if (!child) return std::nullopt;

    const Clock::time_point deadline = limit ? Clock::now() + *limit : Clock::time_point::max();
    std::string output = Drain(out.Reading(), deadline);
    while (waitpid(*child, nullptr, WNOHANG) == 0) {
        if (Clock::now() >= deadline) kill(-*child, SIGKILL);
        std::this_thread::sleep_for(kPollInterval);
    }
    return output;
}

std::string ShellWord(std::string_view value) {
    const bool plain = !value.empty() && std::ranges::all_of(value, [](unsigned char character) {
        return std::isalnum(character) ||
               std::string_view("_-./:@%+=,").find(character) != std::string_view::npos;
    });
    return plain ? std::string(value) : "'" + Replace(value, "'", "'\\''") + "'";
}

}  // namespace base
