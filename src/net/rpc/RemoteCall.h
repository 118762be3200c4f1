#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "net/Replies.h"
#include "net/rpc/WorldPack.h"

namespace Tavrin {

// What the client can pass to the server.
using RpcArgument =
    std::variant<bool, std::int16_t, std::uint16_t, int, std::uint32_t, std::uint64_t, std::string>;

// A call from the server. On the wire a call is a mask of 3-bit type codes, the method's name and the values.
struct RemoteCall {
    using Value = std::variant<bool, std::int16_t, int, std::uint32_t, std::int64_t, std::string>;

    static constexpr size_t kMostArguments = 10;

    // Both throw ProtocolError: for too many arguments, and for a packet that is too small.
    static void Write(Net::Packet::WorldPack& pack, const std::string& method,
                      const std::vector<RpcArgument>& arguments);
    static RemoteCall Read(Net::Packet::WorldPack& pack);

    // A value fits a parameter of its own type, and an integer also a wider one. Otherwise this throws.
    template <class T>
    T ValueAs(size_t index) const {
        const auto convert = [&]<class Given>(const Given& value) -> T {
            if constexpr (std::is_same_v<Given, T>) {
                return value;
            } else if constexpr (kIsInteger<Given> && kIsInteger<T> && sizeof(Given) < sizeof(T)) {
                if (std::in_range<T>(value)) return static_cast<T>(value);
            }
            RejectArguments();
        };
        return std::visit(convert, values.at(index));
    }
    [[noreturn]] void RejectArguments() const;

    std::string method;
    std::vector<Value> values;

private:
    template <class T>
    static constexpr bool kIsInteger = std::is_integral_v<T> && !std::is_same_v<T, bool>;
};

}  // namespace Tavrin
