/*
 * Writes calls to the server and reads those that come from it. Write turns each argument into a
 * type that has a code, collects the codes in a mask, and puts the mask and the method's name
 * ahead of the values. Read walks the mask from its lowest code and takes the values in the same
 * order. TypeCode, kCodeOfValue and RemoteCall::Value must therefore change together.
 */
#include "net/rpc/RemoteCall.h"

#include "core/DebugManager.h"

namespace Tavrin {
namespace {

using Net::Packet::WorldPack;

// These numbers go over the wire, so their order is fixed. kEnd is 0, so the unused high bits of a
// mask end the list.
enum TypeCode : std::uint32_t { kEnd, kBool, kInt16, kInt32, kText, kUnknown, kUInt32, kInt64 };
constexpr int kBitsPerCode = 3;
constexpr std::uint32_t kCodeMask = (1 << kBitsPerCode) - 1;
// The type code of each alternative of RemoteCall::Value.
constexpr std::array kCodeOfValue = {kBool, kInt16, kInt32, kUInt32, kInt64, kText};

// Small integers travel in 16 bits, and the unsigned types that have no code as signed ones.
RemoteCall::Value OnTheWire(const RpcArgument& argument) {
    const auto convert = []<class T>(const T& value) -> RemoteCall::Value {
        if constexpr (std::is_same_v<T, int>) {
            // 300 travels in 16 bits, while 40000 stays an int.
            if (std::in_range<std::int16_t>(value)) return static_cast<std::int16_t>(value);
            return value;
        } else if constexpr (std::is_same_v<T, std::uint16_t>) {
            return static_cast<int>(value);
        } else if constexpr (std::is_same_v<T, std::uint64_t>) {
            // The bits are kept, so a value above the int64 maximum is written as a negative one.
            return static_cast<std::int64_t>(value);
        } else {
            return value;
        }
    };
    return std::visit(convert, argument);
}

}  // namespace

void RemoteCall::Write(WorldPack& pack, const std::string& method,
                       const std::vector<RpcArgument>& arguments) {
    if (arguments.size() > kMostArguments) throw ProtocolError("RPC: " + method + " has over ten arguments.");
    std::vector<Value> values;
    std::uint32_t mask = 0;
    for (const RpcArgument& argument : arguments) {
        const size_t shift = values.size() * kBitsPerCode;
        // true and 70000 have the codes 1 and 3, which gives 1 | 3 << 3 = 25. The shift is taken
        // before the value is added, so the first code lands in the lowest bits.
        mask |= kCodeOfValue[values.emplace_back(OnTheWire(argument)).index()] << shift;
    }

    pack.clear();
    pack.W(mask);
    pack.W(method);
    for (const Value& value : values) std::visit([&](const auto& typed) { pack.W(typed); }, value);
}

RemoteCall RemoteCall::Read(WorldPack& pack) {
    std::uint32_t mask = pack.R<std::uint32_t>();
    // Ten codes fill 30 bits. With the two above them clear, the loop meets kEnd after ten values
    // at the latest.
    if (mask >> (kMostArguments * kBitsPerCode)) throw ProtocolError("RPC: The type mask has no end.");
    RemoteCall call{.method = pack.R<std::string>()};
    for (; (mask & kCodeMask) != kEnd; mask >>= kBitsPerCode) {
        switch (mask & kCodeMask) {
            case kBool: call.values.emplace_back(pack.R<bool>()); break;
            case kInt16: call.values.emplace_back(pack.R<std::int16_t>()); break;
            case kInt32: call.values.emplace_back(pack.R<int>()); break;
            case kText: call.values.emplace_back(pack.R<std::string>()); break;
            case kUInt32: call.values.emplace_back(pack.R<std::uint32_t>()); break;
            case kInt64: call.values.emplace_back(pack.R<std::int64_t>()); break;
            default:
                DebugManager::LogWarning(
                    fmt::format("RPC: callClientMethod Got unknown data type methods：{}", mask & kCodeMask));
        }
    }
    return call;
}

void RemoteCall::RejectArguments() const {
    throw ProtocolError("RPC: The arguments do not fit the client function[" + method + "].");
}

}  // namespace Tavrin
