#include "assets/update/PackIndex.h"
#include "fuzz/Reader.h"

// The head of an update pack, which names the files that it writes.
void fuzz::Read(std::string_view bytes) {
    const auto size = static_cast<std::int64_t>(bytes.size());
    Tavrin::PackIndex::HeadSize(bytes, size);
    for (const Tavrin::PackIndex::File& file : Tavrin::PackIndex::Read(bytes, size, "/tmp/pack")) {
        if (file.offset < 0 || file.length < 0 || file.offset + file.length > size) __builtin_trap();
        if (file.path.find("..") != std::string::npos) __builtin_trap();
    }
}
