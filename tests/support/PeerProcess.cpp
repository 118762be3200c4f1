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
    arguments.insert(arguments.begin(), {"python3", path});
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::runtime_error("no socket pair");
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_adddup2(&streams, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&streams, ends[1], STDOUT_FILENO);
    posix_spawnp(&process_, argv[0], &streams, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    close(ends[1]);
    channel_ = ends[0];

    for (char next = 0; read(channel_, &next, 1) == 1 && next != '\n';) address_ += next;
    if (address_.empty()) throw std::runtime_error(script + " did not start");
}

PeerProcess::~PeerProcess() {
    close(channel_);
    waitpid(process_, nullptr, 0);
}

}  // namespace Tavrin::test
