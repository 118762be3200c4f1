#include "net/download/RangeConnection.h"

#include <fmt/core.h>

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read_until.hpp>
#include <asio/write.hpp>

#include "base/Numbers.h"
#include "base/Regex.h"
#include "base/Text.h"

namespace Tavrin {

namespace {

constexpr std::chrono::seconds kStepLimit{5};
constexpr size_t kLongestHeader = 16 * 1024;
constexpr std::string_view kHeaderEnd = "\r\n\r\n";

std::optional<std::int64_t> NumberIn(const std::string& header, std::string_view pattern) {
    const auto match = base::Regex(pattern, true).Find(header);
    return match ? base::ParseInt64(match->groups.back()) : std::nullopt;
}

}  // namespace

struct RangeConnection::Socket {
    // Starts an operation and waits for it; throws when it fails or takes too long.
    template <class Start>
    void Await(Start start) {
        std::error_code result = asio::error::timed_out;
        start([&result](std::error_code error, const auto&) { result = error; });
        context.restart();
        context.run_for(kStepLimit);
        if (result) throw std::runtime_error(result.message());
    }

    asio::io_context context;
    asio::ip::tcp::socket stream{context};
};

RangeConnection::RangeConnection(const std::string& host, int port, const std::string& uri,
                                 std::int64_t offset)
    : socket_(std::make_unique<Socket>()) {
    if ((host + uri).find_first_of("\r\n") != std::string::npos)
        throw std::runtime_error("a line break in the address");
    const std::string request = fmt::format(
        "GET {} HTTP/1.1\r\nHost: {}:{}\r\nUser-Agent: dudov\r\nConnection: close\r\nRange: "
        "bytes={}-\r\n\r\n",
        base::Replace(uri, " ", "%20"), host, port, offset);

    auto& stream = socket_->stream;
    const auto addresses =
        asio::ip::tcp::resolver(socket_->context).resolve(asio::ip::tcp::v4(), host, std::to_string(port));
    socket_->Await([&](auto done) { asio::async_connect(stream, addresses, done); });
    socket_->Await([&](auto done) { asio::async_write(stream, asio::buffer(request), done); });
    socket_->Await([&](auto done) {
        asio::async_read_until(stream, asio::dynamic_buffer(early_, kLongestHeader), kHeaderEnd, done);
    });
    stream.non_blocking(true);

    const size_t headerLength = early_.find(kHeaderEnd) + kHeaderEnd.size();
    CheckHeader(early_.substr(0, headerLength), offset);
    early_.erase(0, headerLength);
}

RangeConnection::~RangeConnection() = default;

void RangeConnection::CheckHeader(const std::string& header, std::int64_t offset) {
    const std::int64_t status = NumberIn(header, R"(^HTTP/\S+ (\d+))").value_or(0);
    // 200 is the whole resource, which is the range only when that starts at 0.
    if (status != 206 && (status != 200 || offset != 0))
        throw std::runtime_error(fmt::format("the server answered {}", status));
    const std::optional<std::int64_t> length = NumberIn(header, R"((?<=Content-Length:\s)\d+)");
    if (!length) throw std::runtime_error("the reply has no length");
    contentLength_ = *length;
}

std::string RangeConnection::Read(size_t most) {
    most = std::min<std::int64_t>(most, contentLength_ - received_);
    std::string bytes = early_.substr(0, most);
    early_.erase(0, bytes.size());
    if (bytes.empty()) {
        std::error_code nothingThere;
        bytes.resize(most);
        bytes.resize(socket_->stream.read_some(asio::buffer(bytes), nothingThere));
    }
    received_ += std::ssize(bytes);
    return bytes;
}

}  // namespace Tavrin
