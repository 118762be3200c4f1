/*
 * Splits a text asset into rows of tab-separated cells and serves them by number. Loading hands a
 * callback to the asset manager, and the rows are replaced only when a text arrives, after which
 * the caller is told. Cell reads check row and column first, so a bad index throws before the
 * cells are touched.
 */
#include "assets/CSVReader.h"

#include <fmt/core.h>

#include "assets/QorvAssetLoadManager.h"
#include "base/Text.h"
#include "core/DebugManager.h"

namespace Tavrin {

namespace {

void Require(bool condition, const char* problem) {
    if (!condition) throw std::out_of_range(problem);
}

}  // namespace

void CSVReader::LoadCSVFile(Callback<> loaded) {
    const auto read = [this, loaded](const std::optional<std::string>& text) {
        if (!text) return;
        rows_.clear();
        for (const std::string& line : base::SplitLines(*text)) AddNewDataLine(line);
        loaded();
    };
    QorvAssetLoadManager::instance().LoadAssets(fileName_, QorvAssetLoadManager::TextCallback(this, read));
}

void CSVReader::AddNewDataLine(std::string_view line) {
    rows_.push_back(base::Split(line, '\t'));
}

int CSVReader::ColCount() const {
    size_t count = 0;
    // Counted afresh on each call, so a line just added with AddNewDataLine is included.
    for (const auto& row : rows_) count = std::max(count, row.size());
    return static_cast<int>(count);
}

std::string CSVReader::operator()(int row, int col) const {
    CheckRowValid(row);
    CheckColValid(col);
    const std::vector<std::string>& cells = rows_[row - 1];
    // The column was checked against the longest row only. With rows of 2 and 5 cells, column 4 of
    // the short row passes, is logged as "too big col:2<4" and reads as empty.
    if (col <= std::ssize(cells)) return cells[col - 1];
    DebugManager::Log(fmt::format("too big col:{}<{}", cells.size(), col));
    return "";
}

void CSVReader::CheckRowValid(int row) const {
    Require(row > 0, "行数不能小于0");
    CheckMaxRowValid(row);
}

void CSVReader::CheckColValid(int col) const {
    Require(col > 0, "列数不能小于0");
    CheckMaxColValid(col);
}

void CSVReader::CheckMaxRowValid(int maxRow) const {
    Require(maxRow > 0 || maxRow == -1, "行数不能等于0或小于-1");
    Require(maxRow <= RowCount(), "没有当前行的数据");
}

void CSVReader::CheckMaxColValid(int maxCol) const {
    Require(maxCol > 0 || maxCol == -1, "列数不能等于0或小于-1");
    Require(maxCol <= ColCount(), "没有当前列的数据");
}

}  // namespace Tavrin
