#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/store/Field.h"

namespace Tavrin {

// One value of a record. Every value is text; a plain number is also kept parsed, since battles read the
// same cells again and again.
struct Cell {
    Cell() = default;
    explicit Cell(std::string value);

    std::string text;
    std::optional<int> whole;
    std::optional<float> decimal;
};

// One row of a table: field names to texts. A missing field reads as empty text, false or the default, and
// so does a text that is no number. A returned text stays valid as long as the record.
class Record {
public:
    virtual ~Record() = default;

    // Null when the record has no such field.
    virtual const Cell* findCell(Field field) const = 0;
    bool getValue(Field field, std::string& value) const;

    const std::string& getString(Field field) const;
    int getInt(Field field, int defaultValue = 0) const;
    std::int64_t getLong(Field field, int defaultValue = 0) const;
    float getFloat(Field field, float defaultValue = 0) const;
    double getDouble(Field field, double defaultValue = 0) const;
    // True for "1" and for "true" in any case.
    bool getBool(Field field) const;

    // The rest concerns dynamic records; rows of a table file list nothing and ignore writes.

    // The field names of the record's table.
    virtual const FieldMap* getIndexFields() const { return nullptr; }
    // The names and values that this record holds, in the order of their numbers.
    virtual std::vector<std::pair<std::string, std::string>> getFields() const { return {}; }
    virtual void setInt(Field, int) {}
    virtual void setBool(Field, bool) {}
};

}  // namespace Tavrin
