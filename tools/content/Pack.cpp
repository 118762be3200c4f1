#include "Pack.h"

#include "TableSource.h"
#include "base/Crypto.h"
#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Text.h"
#include "data/store/EncryptUtils.h"
#include "data/store/TableFiles.h"

namespace Tavrin::Content {
namespace {

// Several people write the files of one table, so a key that two of them chose is caught here.
void RejectRepeatedKeys(const std::vector<SourceRow>& texts) {
    std::map<std::string, std::string> places;
    for (const SourceRow& row : texts) {
        const auto [first, isNew] = places.emplace(base::Trim(row.cells["name"].AsString()), row.place);
        if (!isNew)
            throw ContentError(row.place, fmt::format("{} is also at {}", first->first, first->second));
    }
}

// The game reads only the language columns; the checker has made sure that each is filled.
void DropSourceNotes(std::vector<SourceRow>& texts) {
    for (SourceRow& row : texts) {
        row.cells.Remove(kBlankLanguages);
        row.cells.Remove(kAsEnglishLanguages);
    }
}

std::string TableText(const std::vector<SourceRow>& rows) {
    base::Json array = base::Json::Array();
    for (const SourceRow& row : rows) array.Add(row.cells);
    return array.ToString();
}

// The JSON text of each file, by its name in the list.
std::map<std::string, std::string> PlainFiles(const std::string& sourceFolder,
                                              const std::string& derivedFolder) {
    std::map<std::string, std::string> files;
    for (auto& [name, rows] : ReadSourceTables(sourceFolder, derivedFolder)) {
        if (name == "Localization") {
            RejectRepeatedKeys(rows);
            DropSourceNotes(rows);
        }
        files[name] = TableText(rows);
    }
    files[TableFiles::kConfig] = ReadConfig(sourceFolder).cells.ToString();
    return files;
}

void WriteIfChanged(const std::string& path, const std::string& bytes) {
    std::string reason;
    if (base::ReadFile(path) != bytes && !base::WriteFileAtomic(path, bytes, &reason))
        throw ContentError(path, reason);
}

}  // namespace

void Pack(const std::string& sourceFolder, const std::string& outputFolder, std::string_view digestKey,
          const std::string& derivedFolder) {
    std::string list;
    for (const auto& [name, text] : PlainFiles(sourceFolder, derivedFolder)) {
        const std::string bytes = EncryptUtils::EncryptByte(text);
        WriteIfChanged(base::JoinPath(outputFolder, name + TableFiles::kExtension), bytes);
        list += fmt::format("{}|{}\n", name, base::ToHex(base::HmacMd5(digestKey, bytes)));
    }
    WriteIfChanged(base::JoinPath(outputFolder, TableFiles::kList), list);
}

}  // namespace Tavrin::Content
