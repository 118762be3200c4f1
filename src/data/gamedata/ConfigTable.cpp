/*
 * Builds a table's two indexes while it is constructed and answers lookups from them or by
 * scanning the rows. The indexes are all or nothing: one clash empties both, and the lookups that
 * fall back to a scan keep working while the index-only ones find nothing. Scans follow table
 * order and skip absent rows.
 */
#include "data/gamedata/ConfigTable.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Numbers.h"
#include "core/DebugManager.h"
#include "data/store/XlsxData.h"

namespace Tavrin {
namespace {

// The cells are joined by "and", so an empty list accepts any row.
bool Holds(const ConfigTable::Row& row, std::initializer_list<ConfigTable::Cell> cells) {
    return std::ranges::all_of(cells, [&row](const ConfigTable::Cell& cell) {
        const base::Json value = row[cell.column];
        const int* number = std::get_if<int>(&cell.value);
        return number ? value.AsInt() == *number : value.Text() == std::get<std::string_view>(cell.value);
    });
}

}  // namespace

// The rows are read from the member, as the parameter has been moved from by then. This relies on
// root_ being declared before rows_.
ConfigTable::ConfigTable(const std::string& name, base::Json root)
    : loaded_(true), root_(std::move(root)), rows_(root_.Items()) {
    if (BuildIndexes(name)) return;
    DebugManager::LogError("GameDataManager::AddToConfigTable: Key is " + name);
    byId_.clear();
    byName_.clear();
}

bool ConfigTable::BuildIndexes(const std::string& tableName) {
    for (size_t position = 0; position < rows_.size(); ++position) {
        const Row& row = rows_[position];
        const int id = row["id"].AsInt();
        // A row without an id is left out of this index but still goes into the one by name.
        if (row["id"] && !byId_.emplace(id, row).second) {
            DebugManager::LogError(fmt::format(
                "GameDataManager::AddToConfigTable: Duplicated id {}, key is : {}", id, tableName));
            return false;
        }
        const std::string name = row["name"].AsString();
        // A nameless row at position 3 takes the key "3", so it clashes with an earlier row that
        // is really named "3".
        if (byName_.emplace(name.empty() ? std::to_string(position) : name, row).second) continue;
        if (!name.empty()) {
            DebugManager::LogWarning(fmt::format("Data duplicate, table : {}, name : {}", tableName, name));
        }
        return false;
    }
    return true;
}

ConfigTable::Row ConfigTable::IndexedById(int id) const {
    const auto found = byId_.find(id);
    return found == byId_.end() ? Row() : found->second;
}

ConfigTable::Row ConfigTable::IndexedByName(std::string_view name) const {
    const auto found = byName_.find(std::string(name));
    return found == byName_.end() ? Row() : found->second;
}

// An index miss is not final, because a failed build leaves the index empty. The scan then returns
// the first row with the id.
ConfigTable::Row ConfigTable::ById(int id) const {
    const Row row = IndexedById(id);
    return row ? row : First({{"id", id}});
}

ConfigTable::Row ConfigTable::ByIdText(std::string_view id) const {
    const std::optional<int> number = base::ParseInt(id);
    return number ? ById(*number) : Row();
}

ConfigTable::Row ConfigTable::ByName(std::string_view name) const {
    const Row row = IndexedByName(name);
    return row ? row : First({{"name", name}});
}

ConfigTable::Row ConfigTable::ByNameHash(std::string_view name) const {
    const Row row = IndexedByName(name);
    return row ? row : First({{"nameHash", XlsxData::NameHash(name)}});
}

ConfigTable::Row ConfigTable::First(std::initializer_list<Cell> cells) const {
    const auto found =
        std::ranges::find_if(rows_, [cells](const Row& row) { return row && Holds(row, cells); });
    return found == rows_.end() ? Row() : *found;
}

ConfigTable::Rows ConfigTable::Where(std::initializer_list<Cell> cells) const {
    // The lambda copies the list's handle, not its cells, which is enough because the scan ends
    // before this call returns.
    return Where([cells](const Row& row) { return Holds(row, cells); });
}

ConfigTable::Rows ConfigTable::Where(const std::function<bool(const Row&)>& matches) const {
    Rows found;
    for (const Row& row : rows_) {
        if (row && matches(row)) found.push_back(row);
    }
    return found;
}

}  // namespace Tavrin
