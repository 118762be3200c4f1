/*
 * Turns packages and messages into bytes for the route protocol and back. On the way out,
 * MessageCodec builds a message that becomes the body of a data Package, which puts its type and
 * length in front. On the way in, the Take functions cut bytes off the front of the caller's view,
 * so the order of the calls is the order of the fields. PackageReader keeps its progress between
 * calls, since a package may come in pieces, while a MessageCodec gets its route tables when it is
 * made and only reads them afterwards.
 */
#include "net/route/RouteCodec.h"

#include "base/Numbers.h"
#include "net/Replies.h"

namespace Tavrin {
namespace {

constexpr size_t kLengthBytes = 3;
constexpr size_t kHeaderBytes = 1 + kLengthBytes;
constexpr size_t kLongestBody = 0xFFFFFF;
constexpr size_t kLongestRoute = 255;
constexpr size_t kRouteCodeBytes = 2;
constexpr unsigned kRouteIsCode = 1;
constexpr unsigned kTypeMask = 7;

// An id is written seven bits to a byte, lowest first; the top bit says that more follow.
constexpr int kIdGroupBits = 7;
constexpr int kMostIdGroups = 5;
constexpr unsigned kMoreGroups = 0x80;

// Bits above `width` bytes are lost in the cast, so callers check the range first. 300 in three
// bytes gives 00 01 2C.
void AppendBigEndian(std::string& out, size_t value, size_t width) {
    while (width-- > 0) out += static_cast<char>(value >> (8 * width));
}

std::string_view TakeBytes(std::string_view& bytes, size_t count) {
    if (count > bytes.size()) throw ProtocolError("The message ends too early.");
    // The exchange moves the caller's view past the bytes and yields the old view, which is then
    // cut to `count`. The result still points into the caller's memory.
    return std::exchange(bytes, bytes.substr(count)).substr(0, count);
}

std::uint32_t TakeBigEndian(std::string_view& bytes, size_t width) {
    std::uint32_t value = 0;
    // As unsigned char, a byte above 0x7F is not sign-extended into the higher bits.
    for (const unsigned char byte : TakeBytes(bytes, width)) value = value << 8 | byte;
    return value;
}

void AppendId(std::string& out, std::uint32_t id) {
    // The cast keeps the low seven bits and the flag: 300 leaves as AC, then 02.
    for (; id >= kMoreGroups; id >>= kIdGroupBits) out += static_cast<char>(id | kMoreGroups);
    out += static_cast<char>(id);
}

std::uint32_t TakeId(std::string_view& bytes) {
    std::uint64_t id = 0;
    for (int group = 0; group < kMostIdGroups; ++group) {
        const std::uint64_t byte = TakeBigEndian(bytes, 1);
        // Five groups hold 35 bits, so the sum is kept in 64 bits until the range check has
        // passed. AC 02 gives 0x2C + (2 << 7) = 300.
        id |= (byte & ~kMoreGroups) << (group * kIdGroupBits);
        if (!std::in_range<std::uint32_t>(id)) break;
        if (!(byte & kMoreGroups)) return static_cast<std::uint32_t>(id);
    }
    throw ProtocolError("The id exceeds 32 bits.");
}

bool HasId(MessageType type) {
    return type == MessageType::MSG_REQUEST || type == MessageType::MSG_RESPONSE;
}

}  // namespace

std::string Package::Encode() const {
    if (body.size() > kLongestBody) throw ProtocolError("Body exceeds 24 bits.");
    std::string bytes(1, static_cast<char>(type));
    AppendBigEndian(bytes, body.size(), kLengthBytes);
    return bytes + body;
}

// Header and body can both complete in one call. An empty body is whole at once, so a package of
// four bytes needs no further input. After Close neither state matches, and the bytes stay
// untouched.
std::optional<Package> PackageReader::Take(std::string_view& bytes) {
    if (state_ == TransportState::readHead && Collect(bytes, kHeaderBytes)) {
        std::string_view header = collected_;
        type_ = static_cast<PackageType>(TakeBigEndian(header, 1));
        bodyLength_ = TakeBigEndian(header, kLengthBytes);
        // `header` is a view of this string, so both fields must be read before it is cleared. The
        // body then collects from empty.
        collected_.clear();
        state_ = TransportState::readBody;
    }
    if (state_ != TransportState::readBody || !Collect(bytes, bodyLength_)) return std::nullopt;
    state_ = TransportState::readHead;
    return Package{type_, std::exchange(collected_, {})};
}

bool PackageReader::Collect(std::string_view& bytes, size_t wanted) {
    // Collecting starts from an empty string for each header and body, so this subtraction does
    // not go below zero.
    collected_ += TakeBytes(bytes, std::min(bytes.size(), wanted - collected_.size()));
    return collected_.size() == wanted;
}

MessageCodec::MessageCodec(const base::Json& dict, const base::Json& protos)
    : sent_(protos["client"]), received_(protos["server"]) {
    for (const auto& [route, value] : dict.Members()) {
        if (route == "version") continue;
        // Text that is no number becomes -1, which the range check below refuses.
        const int code = base::ParseInt(value.Text()).value_or(-1);
        if (!std::in_range<std::uint16_t>(code)) throw ProtocolError("A route code exceeds 16 bits.");
        codes_[route] = static_cast<std::uint16_t>(code);
        // When two routes share a code, both are sent with it, but it reads back as the route
        // visited last.
        routes_[static_cast<std::uint16_t>(code)] = route;
    }
}

std::string MessageCodec::Encode(const RouteMessage& message) const {
    if (message.route.size() > kLongestRoute) throw ProtocolError("Route exceeds 255 bytes.");
    const auto code = codes_.find(message.route);
    const bool asCode = code != codes_.end();

    // The lowest bit tells whether a code or text follows, and the type sits above it: a push (3)
    // with a code gives 3 << 1 | 1 = 7.
    std::string bytes(1, static_cast<char>(static_cast<unsigned>(message.type) << 1 | asCode));
    if (HasId(message.type)) AppendId(bytes, message.id);
    if (asCode) {
        AppendBigEndian(bytes, code->second, kRouteCodeBytes);
    } else {
        AppendBigEndian(bytes, message.route.size(), 1);
        bytes += message.route;
    }
    return bytes + (sent_.Describes(message.route) ? sent_.Encode(message.route, message.body)
                                                   : message.body.ToString());
}

RouteMessage MessageCodec::Decode(std::string_view bytes, const RouteOfResponse& routeOfResponse) const {
    const unsigned flag = TakeBigEndian(bytes, 1);
    RouteMessage message;
    message.type = static_cast<MessageType>(flag >> 1 & kTypeMask);
    // The mask lets 0 to 7 through, of which 4 to 7 name no type.
    if (message.type > MessageType::MSG_PUSH) throw ProtocolError("The message is of no known type.");
    if (HasId(message.type)) message.id = TakeId(bytes);
    if (message.type != MessageType::MSG_RESPONSE) message.route = TakeRoute(bytes, flag & kRouteIsCode);
    const std::string route = message.type == MessageType::MSG_RESPONSE && routeOfResponse
                                  ? routeOfResponse(message.id)
                                  : message.route;
    if (received_.Describes(route)) {
        message.body = received_.Decode(route, bytes);
        return message;
    }
    message.body = base::Json::Parse(bytes);
    if (!message.body.IsObject()) throw ProtocolError("The body is no JSON object.");
    return message;
}

std::string MessageCodec::TakeRoute(std::string_view& bytes, bool asCode) const {
    if (!asCode) {
        const size_t length = TakeBigEndian(bytes, 1);
        return std::string(TakeBytes(bytes, length));
    }
    const auto route = routes_.find(static_cast<std::uint16_t>(TakeBigEndian(bytes, kRouteCodeBytes)));
    if (route == routes_.end()) throw ProtocolError("The route code was never announced.");
    return route->second;
}

}  // namespace Tavrin
