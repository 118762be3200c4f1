#include "data/store/DataMgr.h"

#include <typeinfo>

#include "data/store/DynamicTable.h"
#include "data/store/Tables.h"
#include "engine/Log.h"

namespace Tavrin {

DataMgrBase::DataMgrBase(std::string_view table, bool createRec, bool createTable, Factory factory)
    : TableView(table, createTable, factory), createRec_(createRec) {
    if (!Bind()) engine::Log::Error("DataMgr Create Table failed " + tableName());
}

bool DataMgrBase::hasKey(int id) {
    const Table* table = Bind();
    return table && table->hasKey(id);
}

const Table::Records& DataMgrBase::getRecords() {
    static const Table::Records kNone;
    const Table* table = Bind();
    return table ? table->getRecords() : kNone;
}

std::shared_ptr<DataInfo> DataMgrBase::View(int id) {
    Table* table = Bind();
    if (const auto kept = views_.find(id); kept != views_.end()) return kept->second;

    std::shared_ptr<DataInfo> view = NewView(table ? table->get(id, createRec_) : nullptr);
    // A view without a record is not kept, or it would hide a record added later.
    if (view->r()) views_.emplace(id, view);
    return view;
}

void DataMgrBase::Rebuild(Table* table) {
    clear();
    const Tables::VoidDelegate dropViews(this, &DataMgrBase::clear);
    Tables::unregistClearTableNotify(tableName(), dropViews);
    if (table && typeid(*table) == typeid(DynamicTable))
        Tables::registClearTableNotify(tableName(), dropViews);
}

}  // namespace Tavrin
