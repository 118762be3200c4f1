#include <sstream>

#include "base/Lzma.h"
#include "fuzz/Reader.h"

// A compressed file of an update.
void fuzz::Read(std::string_view bytes) {
    std::istringstream in{std::string(bytes)};
    std::ostringstream out;
    base::DecompressLzma(in, out);
}
