#include "assets/update/PackIndex.h"

#include <stdexcept>

#include "base/Files.h"
#include "base/Numbers.h"
#include "base/Text.h"

namespace Tavrin {

std::int64_t PackIndex::HeadSize(std::string_view prefix, std::int64_t packSize) {
    if (prefix.size() < kPrefixBytes) throw std::runtime_error("the pack has no index");
    std::uint32_t bits = 0;
    for (int i = kPrefixBytes; i-- > 0;) bits = bits << 8 | static_cast<unsigned char>(prefix[i]);
    const std::int64_t length = static_cast<std::int32_t>(bits);
    if (length < 0 || kPrefixBytes + length > packSize)
        throw std::runtime_error("the index does not fit the pack");
    return kPrefixBytes + length;
}

std::vector<PackIndex::File> PackIndex::Read(std::string_view head, std::int64_t packSize,
                                             const std::string& folder) {
    std::int64_t offset = HeadSize(head, packSize);
    std::vector<File> files;
    for (const std::string& line :
         base::SplitNonEmpty(head.substr(kPrefixBytes, offset - kPrefixBytes), '\n')) {
        const std::string name = line.substr(0, line.find(':'));
        const bool plain = name.find_first_of(std::string_view("\\\0", 2)) == std::string::npos;
        const std::optional<std::string> path = plain ? base::ConfinePath(folder, name) : std::nullopt;
        const std::int64_t length = base::ParseInt64(line.substr(line.find('|') + 1)).value_or(-1);
        if (!path || length < 0 || length > packSize - offset)
            throw std::runtime_error("bad line in the pack's index: " + line);
        files.push_back({*path, offset, length});
        offset += length;
    }
    return files;
}

}  // namespace Tavrin
