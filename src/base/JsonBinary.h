#pragma once

#include <string>
#include <string_view>

#include "base/Json.h"

namespace base {

// The compact binary form of a node: a tag byte (1 array, 2 object, 3 text, 4 int32, 5 double, 6 boolean,
// 7 float) and a little-endian body. A value takes the first of int32, float, double and boolean that
// gives back its text exactly, and is a text otherwise.
std::string JsonToBinary(const Json& node);

// An absent node when the bytes end before the node does. Throws std::runtime_error at a tag that is
// none of the seven.
Json JsonFromBinary(std::string_view bytes);

}  // namespace base
