#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "base/Json.h"
#include "net/route/ProtosCodec.h"

// The bytes of the route protocol; docs/network.md draws them. What breaks it throws ProtocolError.
namespace Tavrin {

enum class PackageType : std::uint8_t {
    PKG_HANDSHAKE = 1,
    PKG_HANDSHAKE_ACK,
    PKG_HEARTBEAT,
    PKG_DATA,
    PKG_KICK,
};
enum class MessageType : std::uint8_t { MSG_REQUEST, MSG_NOTIFY, MSG_RESPONSE, MSG_PUSH };
enum class TransportState { readHead = 1, readBody, closed };

struct Package {
    std::string Encode() const;

    PackageType type{};
    std::string body;
};

// Cuts a stream of bytes into packages. A body grows as its bytes come, whatever length it announces.
class PackageReader {
public:
    // Takes bytes off the front until a package is whole, or none are left.
    std::optional<Package> Take(std::string_view& bytes);
    void Close() { state_ = TransportState::closed; }

private:
    bool Collect(std::string_view& bytes, size_t wanted);

    TransportState state_ = TransportState::readHead;
    std::string collected_;
    PackageType type_{};
    size_t bodyLength_ = 0;
};

// The body of a data package.
struct RouteMessage {
    MessageType type{};
    std::uint32_t id = 0;  // Of a request or response.
    std::string route;     // Of all but a response.
    base::Json body;
};

// Writes and reads messages, with the route codes and message descriptions that the server announced in its
// handshake: "client" describes what the client sends, "server" what it receives. Other bodies are JSON text.
class MessageCodec {
public:
    using RouteOfResponse = std::function<std::string(std::uint32_t id)>;

    MessageCodec() = default;
    MessageCodec(const base::Json& dict, const base::Json& protos);

    std::string Encode(const RouteMessage& message) const;
    // A response carries no route; `routeOfResponse` names that of its request.
    RouteMessage Decode(std::string_view bytes, const RouteOfResponse& routeOfResponse = {}) const;

private:
    std::string TakeRoute(std::string_view& bytes, bool asCode) const;

    std::map<std::string, std::uint16_t> codes_;
    std::map<std::uint16_t, std::string> routes_;
    ProtosCodec sent_;
    ProtosCodec received_;
};

}  // namespace Tavrin
