#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tavrin {

// The head of a pack of files: a little-endian 32-bit length, then that many bytes of lines
// "name:anything|length". The files follow back to back.
struct PackIndex {
    struct File {
        std::string path;  // Inside the folder that the pack goes to.
        std::int64_t offset;
        std::int64_t length;
    };

    static constexpr int kPrefixBytes = 4;

    // These throw std::runtime_error for a length that does not fit the pack or a name that leaves the
    // folder. The size of the whole head, from its first four bytes.
    static std::int64_t HeadSize(std::string_view prefix, std::int64_t packSize);
    static std::vector<File> Read(std::string_view head, std::int64_t packSize, const std::string& folder);
};

}  // namespace Tavrin
