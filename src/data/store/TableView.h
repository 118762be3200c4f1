#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/Lifetime.h"
#include "data/store/DataInfo.h"
#include "data/store/Table.h"

namespace Tavrin {

// Base of the managers, indexes and groups through which record classes reach their table. It follows the
// table's name: when another table takes the name, as the mirrors do at a second sign-in, it starts afresh.
class TableView : public base::Tracked {
public:
    TableView(const TableView&) = delete;
    TableView& operator=(const TableView&) = delete;

    const std::string& tableName() const { return tableName_; }

protected:
    using Factory = std::shared_ptr<DataInfo> (*)();

    template <class T>
    static std::shared_ptr<DataInfo> Make() {
        return std::make_shared<T>();
    }

    TableView(std::string_view tableName, bool createTable, Factory factory);
    virtual ~TableView();

    // The table that now has the name, or null. Runs Rebuild first when that is another than before.
    Table* Bind();
    // Forgets what came from the last table and takes up this one, which may be null.
    virtual void Rebuild(Table* table) = 0;

    int RecordCount();
    std::shared_ptr<DataInfo> NewView(std::shared_ptr<Record> record) const;

private:
    std::string tableName_;
    bool createTable_;
    Factory factory_;
    std::shared_ptr<Table> table_;
};

}  // namespace Tavrin
