/*
 * Holds the rows of a parsed table file as records that share one FieldMap. The constructor first
 * gathers the field names of all open rows and only then makes the records, because each record
 * sizes its cell array by the finished map.
 */
#include "data/store/XlsxTable.h"

#include <vector>

#include "base/Json.h"

namespace Tavrin {
namespace {

// A row of a table file. It has every field of its table; those that the file left out are empty.
class XlsxRecord : public Record {
public:
    XlsxRecord(std::shared_ptr<const FieldMap> fields, const base::Json& row)
        : fields_(std::move(fields)), cells_(fields_->Names().size()) {
        // Find has a number for each name here, as the table added the keys of every open row
        // beforehand.
        for (const auto& [name, value] : row.Members()) cells_[fields_->Find(name)] = Cell(value.AsString());
    }

    const Cell* findCell(Field field) const override {
        const int number = fields_->Find(field);
        return number == FieldMap::kAbsent ? nullptr : &cells_[number];
    }

private:
    // Must stay declared before cells_, whose size is read from it during construction.
    std::shared_ptr<const FieldMap> fields_;
    std::vector<Cell> cells_;
};

bool IsOpen(const base::Json& row) {
    // A row without "isOpen" counts as open.
    return !row.Has("isOpen") || row["isOpen"].AsInt() != 0;
}

}  // namespace

XlsxTable::XlsxTable(std::string_view name, const base::Json& rows) : Table(name), count_(rows.Size()) {
    for (const base::Json& row : rows.Items()) {
        if (!IsOpen(row)) continue;
        for (const std::string& field : row.Keys()) fields_->Add(field);
    }
    // Open, closed, open gives records 0 and 2, and a count of 3.
    for (int id = 0; id < count_; ++id) {
        if (IsOpen(rows[id])) records_.emplace(id, std::make_shared<XlsxRecord>(fields_, rows[id]));
    }
}

std::shared_ptr<Record> XlsxTable::get(int id, bool) {
    return HeldRecordOrError(id);
}

bool XlsxTable::getValue(int index, Field field, std::string& value) const {
    value.clear();
    return hasKey(index) && records_.at(index)->getValue(field, value);
}

}  // namespace Tavrin
