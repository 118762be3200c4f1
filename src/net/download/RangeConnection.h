#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace Tavrin {

// One plain HTTP request for a resource from a byte offset on, whose body is then read piece by piece.
class RangeConnection {
public:
    // Connects, asks and reads the reply's header, waiting a few seconds at most. Throws std::runtime_error
    // unless the server answers with that very range and its length.
    RangeConnection(const std::string& host, int port, const std::string& uri, std::int64_t offset);
    ~RangeConnection();

    std::int64_t ContentLength() const { return contentLength_; }
    // What has arrived, without waiting. Empty when there is nothing, also after the end or a failure.
    std::string Read(size_t most);

private:
    struct Socket;

    void CheckHeader(const std::string& header, std::int64_t offset);

    std::unique_ptr<Socket> socket_;
    std::string early_;  // Body that came with the header.
    std::int64_t contentLength_ = 0;
    std::int64_t received_ = 0;
};

}  // namespace Tavrin
