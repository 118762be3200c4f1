/*
 * Starts a Python script as a child process and talks to it in lines over one socket pair, which
 * serves as both its input and its output. The constructor waits for the first line, the address,
 * so the peer is listening once the object exists. Ask then sends one JSON array and reads one
 * line back.
 */
#include "support/PeerProcess.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "engine/resources/Paths.h"

namespace Tavrin::test {

PeerProcess::PeerProcess(const std::string& script, std::vector<std::string> arguments) {
    const std::string path = std::filesystem::path(engine::Paths::Content()) / "../tests/peers" / script;
    arguments.insert(arguments.begin(), {"python3", "-B", path});
    // The pointers lead into the strings of arguments, which must not change until the spawn. The
    // null marks the end of the list.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int ends[2];
    // Close-on-exec keeps the original descriptors out of the child, where only the copies made as
    // streams 0 and 1 remain. Otherwise the child would hold our end too and never see its input
    // close.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::runtime_error("no socket pair");
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_adddup2(&streams, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&streams, ends[1], STDOUT_FILENO);
    posix_spawnp(&process_, argv[0], &streams, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    // With our copy of the child's end closed, a read reports the end of the stream when the child
    // exits.
    close(ends[1]);
    channel_ = ends[0];

    address_ = ReadLine();
}

PeerProcess::~PeerProcess() {
    // Closing comes first, because it is what makes the peer end; waiting before that would hang.
    close(channel_);
    waitpid(process_, nullptr, 0);
}

base::Json PeerProcess::Ask(std::initializer_list<base::Json> command) {
    const std::string line = base::Json::Array(command).ToString() + '\n';
    // Without MSG_NOSIGNAL, writing to a peer that has ended would kill the test process with
    // SIGPIPE. As it is, ReadLine throws.
    send(channel_, line.data(), line.size(), MSG_NOSIGNAL);
    return base::Json::Parse(ReadLine());
}

// A peer says one line and then waits to be asked, so nothing follows the line's end.
std::string PeerProcess::ReadLine() {
    std::string line;
    std::array<char, 4096> buffer;
    while (!line.ends_with('\n')) {
        const ssize_t count = read(channel_, buffer.data(), buffer.size());
        if (count <= 0) throw std::runtime_error("the peer has ended");
        line.append(buffer.data(), count);
    }
    line.pop_back();
    return line;
}

}  // namespace Tavrin::test
