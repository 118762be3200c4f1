#include <algorithm>

#include "assets/update/PackIndex.h"
#include "base/Text.h"
#include "fuzz/Reader.h"

namespace {

// "a..b" and "..." are names like any other; only ".." itself leads out of a folder.
bool HasParentElement(const std::string& path) {
    const std::vector<std::string> elements = base::Split(path, '/');
    return std::ranges::find(elements, "..") != elements.end();
}

}  // namespace

// The head of an update pack, which names the files that it writes.
void fuzz::Read(std::string_view bytes) {
    const auto size = static_cast<std::int64_t>(bytes.size());
    Tavrin::PackIndex::HeadSize(bytes, size);
    for (const Tavrin::PackIndex::File& file : Tavrin::PackIndex::Read(bytes, size, "/tmp/pack")) {
        if (file.offset < 0 || file.length < 0 || file.offset + file.length > size) __builtin_trap();
        if (!file.path.starts_with("/tmp/pack/") || HasParentElement(file.path)) __builtin_trap();
    }
}
