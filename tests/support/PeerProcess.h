#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "base/Json.h"

namespace Tavrin::test {

// Runs one of the loopback servers of tests/peers for as long as this lives. A peer prints its address once
// it listens, and ends when its standard input closes.
class PeerProcess {
public:
    PeerProcess(const std::string& script, std::vector<std::string> arguments);
    PeerProcess(const PeerProcess&) = delete;
    PeerProcess& operator=(const PeerProcess&) = delete;
    ~PeerProcess();

    const std::string& Address() const { return address_; }
    // For a peer that takes commands: sends a command's name and arguments, and waits for its result.
    base::Json Ask(std::initializer_list<base::Json> command);

private:
    std::string ReadLine();

    pid_t process_ = 0;
    int channel_ = -1;
    std::string address_;
};

}  // namespace Tavrin::test
