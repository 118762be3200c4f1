#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Tavrin::UpdateUtility {

// One entry of a file list. As a line: path, digest and size, with tabs between them.
struct GameDataInfo {
    std::string ToString() const;
    // Takes the values of a line with at least three parts; true when it did and the size is above 0.
    bool StringToInfo(std::string_view line);

    std::string FilePath;
    std::string FileMD5;
    std::int64_t FileSize = 0;
};

// Reads and writes files of lines. A failure is a warning and gives false.
class TextTableHelper {
public:
    static std::vector<std::string> ParseLine(std::string_view line);
    // Appends the lines that are not empty.
    static bool ParseTableFile(const std::string& filePath, std::vector<std::string>& rows);
    static bool CreateTableFile(const std::string& dir, const std::string& fileName,
                                const std::vector<std::string>& rows);
};

}  // namespace Tavrin::UpdateUtility
