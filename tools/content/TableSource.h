#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"

namespace Tavrin::Content {

// A mistake in a content file. The message starts with the file and, where it has one, the line.
class ContentError : public std::runtime_error {
public:
    ContentError(std::string_view place, std::string_view problem);
};

// One row of a source table. `cells` is an object of the texts that are not empty.
struct SourceRow {
    std::string operator[](std::string_view column) const { return cells[column].AsString(); }
    float Number(std::string_view column) const { return cells[column].AsFloat(); }

    base::Json cells;
    // "file:line"; for a derived row, that of the row it was derived from.
    std::string place;
};

using SourceTables = std::map<std::string, std::vector<SourceRow>>;

// Columns of a Localization row that name, joined by "#", the languages whose text is empty on purpose, and
// those that keep the English text, as Japanese keeps "OK".
constexpr std::string_view kBlankLanguages = "blank";
constexpr std::string_view kAsEnglishLanguages = "asEnglish";

// The functions below throw ContentError. docs/tables.md describes the format.

std::string ReadSourceFile(const std::string& path);
// `file` is only for the messages.
std::vector<SourceRow> ParseTsv(std::string_view text, const std::string& file);
// The folder's config.json.
SourceRow ReadConfig(const std::string& folder);
// Every <Table>.tsv of the folder, and every <Table>/ with its files joined in name order.
// The rows of `derivedFolder`, where one is given, follow those of the same table.
SourceTables ReadSourceTables(const std::string& folder, const std::string& derivedFolder = {});

}  // namespace Tavrin::Content
