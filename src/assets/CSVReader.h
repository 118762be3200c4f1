#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Callback.h"

namespace Tavrin {

// A tab-separated text of the built-in resources. Rows and columns count from 1, and one that is out of range
// throws std::out_of_range.
class CSVReader : public base::Tracked {
public:
    explicit CSVReader(std::string fileName = {}) : fileName_(std::move(fileName)) {}
    void SetFileName(std::string fileName) { fileName_ = std::move(fileName); }

    // Replaces the rows in a later frame. A missing file changes nothing and never calls back.
    void LoadCSVFile(Callback<> loaded);
    void AddNewDataLine(std::string_view line);

    int RowCount() const { return static_cast<int>(rows_.size()); }
    // Of the longest row.
    int ColCount() const;
    // Empty beyond the end of a short row.
    std::string operator()(int row, int col) const;

    void CheckRowValid(int row) const;
    void CheckColValid(int col) const;
    // -1 stands for all.
    void CheckMaxRowValid(int maxRow) const;
    void CheckMaxColValid(int maxCol) const;

private:
    std::vector<std::vector<std::string>> rows_;
    std::string fileName_;
};

}  // namespace Tavrin
