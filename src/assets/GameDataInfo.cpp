/*
 * Turns file-list entries into tab-separated lines and back, and reads and writes whole files of
 * lines. ToString and StringToInfo share one field order, so what one writes the other can read as
 * long as no field holds a tab. TextTableHelper keeps rows as plain text, and ParseLine splits one
 * into its fields.
 */
#include "assets/GameDataInfo.h"

#include "base/Files.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "base/Utf8.h"
#include "core/DebugManager.h"

namespace Tavrin::UpdateUtility {

std::string GameDataInfo::ToString() const {
    return base::Format("{0}\t{1}\t{2}", FilePath, FileMD5, FileSize);
}

bool GameDataInfo::StringToInfo(std::string_view line) {
    const std::vector<std::string> parts = TextTableHelper::ParseLine(line);
    if (parts.size() < 3) return false;
    FilePath = parts[0];
    FileMD5 = parts[1];
    // A size that does not parse becomes 0, so a line "a", "b", "x" fills path and digest and
    // still gives false.
    FileSize = static_cast<std::int64_t>(base::ParseUInt64(parts[2]).value_or(0));
    return FileSize > 0;
}

std::vector<std::string> TextTableHelper::ParseLine(std::string_view line) {
    return base::Split(line, '\t');
}

bool TextTableHelper::ParseTableFile(const std::string& filePath, std::vector<std::string>& rows) {
    std::string error;
    const std::optional<std::string> text = base::ReadFile(filePath, &error);
    if (!text) {
        DebugManager::LogWarning("TextTableHelper::ParseTableFile: " + error);
        return false;
    }
    // The byte order mark goes first, or it would become part of the first row.
    for (std::string& line : base::SplitLines(base::WithoutByteOrderMark(*text))) {
        if (!line.empty()) rows.push_back(std::move(line));
    }
    return true;
}

bool TextTableHelper::CreateTableFile(const std::string& dir, const std::string& fileName,
                                      const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& row : rows) text += row + '\n';
    std::string error;
    const bool written = base::WriteFileAtomic(base::JoinPath(dir, fileName), text, &error);
    if (!written) DebugManager::LogWarning("TextTableHelper::CreateTableFile: " + error);
    return written;
}

}  // namespace Tavrin::UpdateUtility
