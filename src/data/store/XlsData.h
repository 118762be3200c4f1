#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/store/Table.h"
#include "engine/scene/Component.h"

namespace Tavrin {

// Carries spreadsheets inside a scene and registers each as a table for as long as it lives.
class XlsData : public engine::Component {
public:
    struct Row {
        void Describe(engine::Fields& fields);

        std::vector<std::string> cols;
    };

    // Row 1 holds the column types and row 2 the field names. The data follows, with consecutive ids in
    // column 0.
    struct Sheet {
        void Describe(engine::Fields& fields);
        std::string TableName() const { return fileName + "_" + sheetName; }

        std::string fileName;
        std::string sheetName;
        std::vector<Row> rows;
    };

    void Describe(engine::Fields& fields) override;
    void init();
    void release();

    std::vector<Sheet> sheets;

protected:
    void OnWake() override { init(); }
    void OnDestroy() override { release(); }
};

// The read-only rows of one sheet.
class XlsTable : public Table {
public:
    explicit XlsTable(const XlsData::Sheet& sheet);

    int Count() const override { return count_; }
    // These two log an error when they find nothing.
    std::shared_ptr<Record> get(int id, bool createNew) override;
    bool getValue(int index, Field field, std::string& value) const;
    using Table::get;
    int getFieldInex(Field field) const;

private:
    class XlsRecord;

    int count_ = 0;
    std::map<std::string, int, std::less<>> columns_;
};

}  // namespace Tavrin
