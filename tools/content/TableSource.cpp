/*
 * Reads the source tables and config.json into rows that remember where they came from.
 * ReadSourceTables finds the files and passes them through ReadSourceFile and ParseTsv, which
 * takes the first line that is neither blank nor a comment as the header and the later ones as
 * rows. Faults found here are thrown as a ContentError with their place, so the caller gets no
 * partly read tables.
 */
#include "TableSource.h"

#include <algorithm>

#include "base/Files.h"
#include "base/Text.h"
#include "base/Utf8.h"

namespace Tavrin::Content {
namespace {

constexpr std::string_view kExtension = ".tsv";
constexpr std::string_view kPlaceColumn = "@place";

std::string Unescape(std::string_view cell, const std::string& place) {
    std::string text;
    for (std::size_t i = 0; i < cell.size(); ++i) {
        if (cell[i] != '\\') {
            text += cell[i];
            continue;
        }
        // The index steps onto the character after the backslash, and the loop then steps past it.
        // A backslash that ends the cell gives '\0' here, which falls to the error.
        switch (++i < cell.size() ? cell[i] : '\0') {
            case 'n': text += '\n'; break;
            case 't': text += '\t'; break;
            case '\\': text += '\\'; break;
            default: throw ContentError(place, R"(a backslash must start \n, \t or \\)");
        }
    }
    return text;
}

std::vector<std::string> ParseHeader(const std::string& line, const std::string& place) {
    const std::vector<std::string> columns = base::Split(line, '\t');
    for (const std::string& column : columns) {
        if (column.empty() || column != base::Trim(column)) {
            throw ContentError(place, fmt::format("\"{}\" is no column name", column));
        }
        // Cells are stored by column name, so two columns of one name would compete for one cell.
        // The count includes the column itself.
        if (std::ranges::count(columns, column) > 1) throw ContentError(place, "repeated column " + column);
    }
    return columns;
}

SourceRow ParseRow(const std::string& line, const std::vector<std::string>& columns,
                   const std::string& place) {
    // Trailing tabs are cut first, so empty cells at the end do not count against the header:
    // under 2 columns, two filled cells and three more tabs still make 2 cells. A shorter row is
    // allowed, and its remaining columns stay unset.
    const std::vector<std::string> cells = base::Split(base::TrimEnd(line, "\t"), '\t');
    if (cells.size() > columns.size()) {
        throw ContentError(place, fmt::format("{} cells under {} columns", cells.size(), columns.size()));
    }
    SourceRow row{base::Json::Object(), place};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // This cell replaces the row's place, while escape errors still name the line being read.
        if (columns[i] == kPlaceColumn) {
            row.place = cells[i];
        } else if (!cells[i].empty()) {
            row.cells.Set(columns[i], Unescape(cells[i], place));
        }
    }
    return row;
}

std::vector<SourceRow> ReadTsv(const std::string& path) {
    return ParseTsv(ReadSourceFile(path), path);
}

}  // namespace

ContentError::ContentError(std::string_view place, std::string_view problem)
    : std::runtime_error(fmt::format("{}: {}", place, problem)) {}

std::string ReadSourceFile(const std::string& path) {
    std::string reason;
    std::optional<std::string> text = base::ReadFile(path, &reason);
    if (!text) throw ContentError(path, reason);
    return std::move(*text);
}

std::vector<SourceRow> ParseTsv(std::string_view text, const std::string& file) {
    std::vector<std::string> columns;
    std::vector<SourceRow> rows;
    int lineNumber = 0;
    for (const std::string& line : base::SplitLines(base::WithoutByteOrderMark(text))) {
        const std::string place = fmt::format("{}:{}", file, ++lineNumber);
        // Tested before the skip below, so comment lines must be valid UTF-8 too.
        if (!base::IsValidUtf8(line)) throw ContentError(place, "not UTF-8");
        if (base::IsBlank(line) || line.starts_with('#')) continue;
        if (columns.empty()) {
            columns = ParseHeader(line, place);
        } else {
            rows.push_back(ParseRow(line, columns, place));
        }
    }
    return rows;
}

SourceRow ReadConfig(const std::string& folder) {
    const std::string path = base::JoinPath(folder, "config.json");
    base::JsonError error;
    const std::optional<base::Json> config = base::Json::Parse(ReadSourceFile(path), error);
    if (!config) throw ContentError(path, error.ToString());
    if ((*config)["ver"].AsString().empty()) throw ContentError(path, "\"ver\" is missing");
    return {*config, path};
}

SourceTables ReadSourceTables(const std::string& folder, const std::string& derivedFolder) {
    SourceTables tables;
    for (const std::string& path : base::ListFiles(folder)) {
        if (path.ends_with(kExtension)) tables.emplace(base::FileStem(path), ReadTsv(path));
    }
    for (const std::string& tableFolder : base::ListFolders(folder)) {
        // A folder makes one table from the rows of its files. Each file has its own header, so
        // the column order may differ between them. Level.tsv beside a folder named Level is
        // refused.
        const auto [table, isNew] = tables.try_emplace(base::FileName(tableFolder));
        if (!isNew) throw ContentError(tableFolder, "the table is both a folder and a file");
        for (const std::string& path : base::ListFiles(tableFolder)) {
            if (path.ends_with(kExtension))
                std::ranges::move(ReadTsv(path), std::back_inserter(table->second));
        }
    }
    if (derivedFolder.empty()) return tables;
    // This call passes no derived folder, so the recursion ends there. Derived rows go after the
    // source rows of the same table, or start a new table.
    for (auto& [name, rows] : ReadSourceTables(derivedFolder))
        std::ranges::move(rows, std::back_inserter(tables[name]));
    return tables;
}

}  // namespace Tavrin::Content
