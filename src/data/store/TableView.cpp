#include "data/store/TableView.h"

#include "data/store/Tables.h"

namespace Tavrin {

TableView::TableView(std::string_view tableName, bool createTable, Factory factory)
    : tableName_(tableName), createTable_(createTable), factory_(factory) {}

TableView::~TableView() = default;

Table* TableView::Bind() {
    if (table_ && table_->isRegistered()) return table_.get();
    if (auto current = Tables::getTable(tableName_, createTable_); current != table_) {
        table_ = std::move(current);
        Rebuild(table_.get());
    }
    return table_.get();
}

int TableView::RecordCount() {
    const Table* table = Bind();
    return table ? table->Count() : 0;
}

std::shared_ptr<DataInfo> TableView::NewView(std::shared_ptr<Record> record) const {
    std::shared_ptr<DataInfo> view = factory_();
    view->init(std::move(record));
    return view;
}

}  // namespace Tavrin
