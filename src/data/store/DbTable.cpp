#include "data/store/DbTable.h"

#include "base/Json.h"
#include "player/save/SQLiteData.h"

namespace Tavrin {
namespace {

std::vector<base::Json> SavedRows(std::string_view table) {
    std::vector<base::Json> rows;
    for (const auto& row : SQLiteData::GetRows(std::string(table))) rows.push_back(row->ToJson());
    return rows;
}

}  // namespace

DbTable::DbTable(std::string_view name) : DbTable(name, SavedRows(name)) {}

DbTable::DbTable(std::string_view name, const std::vector<base::Json>& rows) : DynamicTable(name) {
    int position = 0;
    for (const base::Json& row : rows) {
        // Every row numbers its fields, also one that is then skipped.
        for (const std::string& field : row.Keys()) getFieldInex(field);
        const int id = row.Has("id") ? row["id"].AsInt() : position;
        if (!hasKey(id)) add(id, row);
        ++position;
    }
}

}  // namespace Tavrin
