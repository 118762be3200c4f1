#include "data/store/Tables.h"

#include <map>

#include "base/FirstUse.h"
#include "base/Json.h"
#include "core/Trace.h"
#include "data/store/DynamicTable.h"
#include "data/store/TraceChannels.h"
#include "engine/Log.h"

namespace Tavrin {
namespace {

struct Registry {
    std::map<std::string, std::shared_ptr<Table>, std::less<>> tables;
};

auto& AllTables() {
    return base::FirstUse<Registry>().tables;
}

}  // namespace

void Tables::addTable(std::shared_ptr<Table> table) {
    if (!AllTables().emplace(table->name(), table).second) {
        engine::Log::Error("addTable(), table already exist: " + table->name());
        return;
    }
    table->registered_ = true;
}

void Tables::removeTable(std::string_view name) {
    const std::shared_ptr<Table> table = getTable(name);
    if (!table) return;
    table->clear();
    table->registered_ = false;
    AllTables().erase(table->name());
}

std::shared_ptr<Table> Tables::getTable(std::string_view name, bool createNew) {
    if (const auto found = AllTables().find(name); found != AllTables().end()) return found->second;
    if (!createNew) return nullptr;
    const auto table = std::make_shared<DynamicTable>(name);
    addTable(table);
    return table;
}

int Tables::getRecordCount(std::string_view table) {
    const auto found = getTable(table);
    return found ? found->Count() : 0;
}

std::shared_ptr<Record> Tables::getRecord(std::string_view table, int id, bool createNew) {
    const auto found = getTable(table, createNew);
    return found ? found->get(id, createNew) : nullptr;
}

void Tables::clearTable(std::string_view table) {
    if (const auto found = getTable(table)) found->clear();
}

void Tables::clearAllTables() {
    for (const auto& [name, table] : std::map(AllTables())) {
        if (dynamic_cast<DynamicTable*>(table.get())) removeTable(name);
    }
}

void Tables::addRecord(std::string_view table, const base::Json& fields) {
    addRecord(table, getTable(table, true)->getNextId(), fields);
}

void Tables::addRecord(std::string_view table, int id, const base::Json& fields) {
    getTable(table, true)->add(id, fields);
    checkNotify(Opt::Add, table, id);
}

void Tables::addRecord(std::string_view table, int id, const std::string& recordText) {
    getTable(table, true)->add(id, recordText);
    checkNotify(Opt::Add, table, id);
}

void Tables::updateRecord(std::string_view table, int id, const base::Json& fields) {
    getTable(table, true)->update(id, fields);
    checkNotify(Opt::Update, table, id);
}

void Tables::updateRecord(std::string_view table, int id, const std::string& recordText) {
    getTable(table, true)->update(id, recordText);
    checkNotify(Opt::Update, table, id);
}

void Tables::updateRecord(std::string_view table, int id, Field field, std::string value) {
    const auto writable = std::dynamic_pointer_cast<DynamicTable>(getTable(table, true));
    if (!writable) {
        engine::Log::Error(fmt::format("updateRecord(), table is read-only: {}", table));
        return;
    }
    writable->update(id, field, std::move(value));
    checkNotify(Opt::Update, table, id);
}

void Tables::removeRecord(std::string_view table, int id) {
    getTable(table, true)->remove(id);
    checkNotify(Opt::Remove, table, id);
}

std::string Tables::getStringValue(std::string_view table, int id, Field field) {
    const auto record = getRecord(table, id);
    return record ? record->getString(field) : std::string();
}

int Tables::getIntValue(std::string_view table, int id, Field field, int defaultValue) {
    const auto record = getRecord(table, id);
    return record ? record->getInt(field, defaultValue) : defaultValue;
}

bool Tables::getBoolValue(std::string_view table, int id, Field field) {
    if (const auto record = getRecord(table, id)) return record->getBool(field);
    Trace::Log(
        getTable(table) ? fmt::format("not found id: {}", id) : fmt::format("not found table: {}", table),
        kTableTraceChannel);
    return false;
}

void Tables::setIntValue(std::string_view table, int id, Field field, int value) {
    if (const auto record = getRecord(table, id, true)) record->setInt(field, value);
}

}  // namespace Tavrin
