#pragma once

#include <string_view>

// Each reader of outside bytes has a fuzzer here: one program a reader, each defining Read. A reader may
// refuse its input by throwing a standard exception; what it must never do is crash, leak, overrun or hang.
namespace fuzz {

void Read(std::string_view bytes);

}  // namespace fuzz
