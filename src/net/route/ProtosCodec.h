#pragma once

#include <string>
#include <string_view>

#include "base/Json.h"

namespace Tavrin {

// The binary form of message bodies, for the routes whose messages a server described in its handshake.
// docs/network.md gives the descriptions and the bytes. What does not fit throws ProtocolError.
class ProtosCodec {
public:
    ProtosCodec() = default;
    // Route to message description; anything but an object describes nothing.
    explicit ProtosCodec(const base::Json& protos);

    bool Describes(const std::string& route) const;
    std::string Encode(const std::string& route, const base::Json& body) const;
    base::Json Decode(const std::string& route, std::string_view bytes) const;

private:
    base::Json protos_ = base::Json::Object();
};

}  // namespace Tavrin
