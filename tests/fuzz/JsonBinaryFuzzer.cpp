#include "base/Json.h"
#include "base/JsonBinary.h"
#include "fuzz/Reader.h"

// The binary form of the account and client files.
void fuzz::Read(std::string_view bytes) {
    const base::Json node = base::JsonFromBinary(bytes);
    base::JsonFromBinary(base::JsonToBinary(node));
}
