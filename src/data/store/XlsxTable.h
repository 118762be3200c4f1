#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "data/store/Table.h"

namespace Tavrin {

// The read-only rows of a table file. A row's id is its position in the file. A row whose "isOpen" is not a
// non-zero integer is closed: it has no record, but keeps its id and is counted.
class XlsxTable : public Table {
public:
    XlsxTable(std::string_view name, const base::Json& rows);

    int Count() const override { return count_; }
    // Logs an error for an id that the table does not hold.
    std::shared_ptr<Record> get(int id, bool createNew) override;
    using Table::get;
    bool getValue(int index, Field field, std::string& value) const;
    int getFieldInex(Field field) const { return fields_->Find(field); }

private:
    int count_ = 0;
    std::shared_ptr<FieldMap> fields_ = std::make_shared<FieldMap>();
};

}  // namespace Tavrin
