#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/store/Table.h"

namespace Tavrin {

// A record that code creates and changes at run time.
class DynamicRecord : public Record {
public:
    // `fields` is the numbering that all records of one table share.
    explicit DynamicRecord(std::shared_ptr<FieldMap> fields) : fields_(std::move(fields)) {}

    // Splits 'a'='1','b'='2' into its pairs. The form has no escapes.
    static std::vector<std::pair<std::string, std::string>> strToRecordStringArr(std::string_view recordText);

    void addValue(Field field, std::string value);
    // Merges an object's members; an array or object member is stored as its JSON text.
    void update(const base::Json& fields);
    void update(const std::string& recordText);
    void print() const;

    const Cell* findCell(Field field) const override;
    const FieldMap* getIndexFields() const override { return fields_.get(); }
    std::vector<std::pair<std::string, std::string>> getFields() const override;
    void setInt(Field field, int value) override;
    void setBool(Field field, bool value) override;

private:
    std::shared_ptr<FieldMap> fields_;
    // By field number. Cells never move, so a text that was handed out survives later writes.
    std::vector<std::unique_ptr<Cell>> cells_;
};

// A table of DynamicRecords. `add` replaces the record under an id; `update` merges into it, or adds it.
// Every record carries its id in the field "id".
class DynamicTable : public Table {
public:
    explicit DynamicTable(std::string_view name) : Table(name) {}

    int Count() const override { return static_cast<int>(records_.size()); }
    int getFieldInex(Field field) { return fields_->Add(field); }

    void add(int id, const base::Json& fields) override;
    void add(int id, const std::string& recordText) override;
    void add(int id, Field field, std::string value);
    void update(int id, const base::Json& fields) override;
    void update(int id, const std::string& recordText) override;
    void update(int id, Field field, std::string value);

private:
    template <class Change>
    void Replace(int id, const Change& change);
    template <class Change>
    void Merge(int id, const Change& change);

    std::shared_ptr<FieldMap> fields_ = std::make_shared<FieldMap>();
};

}  // namespace Tavrin
