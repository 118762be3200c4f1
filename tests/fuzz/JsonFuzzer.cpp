#include "base/Json.h"
#include "fuzz/Reader.h"

// The text form, and what it writes back must read the same.
void fuzz::Read(std::string_view bytes) {
    base::JsonError error;
    const std::optional<base::Json> node = base::Json::Parse(bytes, error);
    if (!node) return;
    const std::string written = node->ToString();
    if (base::Json::Parse(written).ToString() != written) __builtin_trap();
}
