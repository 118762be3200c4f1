#pragma once

#include <stdexcept>
#include <string>

#include "base/Json.h"

// What the clients of all servers share in reading a reply.
namespace Tavrin {

inline constexpr int kCodeOk = 200;
// Also stands for a reply that never came or could not be read.
inline constexpr int kCodeFailed = 400;

inline int CodeOf(const base::Json& reply) {
    return reply["code"].AsInt();
}

// A flag comes as a boolean or as a number.
inline bool IsOn(const base::Json& flag) {
    return flag.AsBool() && flag.Text() != "0";
}

// The JSON text with every token, key and password masked. Nothing from a server is logged any other way.
std::string TextForLog(const base::Json& reply);

// A message that breaks its protocol, coming or going.
class ProtocolError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

}  // namespace Tavrin
