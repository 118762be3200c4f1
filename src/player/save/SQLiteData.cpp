/*
 * Lists, reads and prints save rows without knowing their concrete types. One list of row
 * factories serves both the blank rows and the lookup by table name. A row's mirror columns, which
 * point at its own fields, drive its JSON form, and the text form is built from that JSON. Reading
 * rows goes through DBManager's connection.
 */
#include "player/save/SQLiteData.h"

#include <fmt/format.h>

#include "core/DebugManager.h"
#include "player/save/DBManager.h"
#include "player/save/SQLiteConnection.h"
#include "player/save/SaveRows.h"

namespace Tavrin {
namespace {

template <class... Rows>
std::vector<SQLiteConnection::RowFactory> FactoriesOf() {
    return {[] { return std::make_unique<Rows>(); }...};
}

std::vector<SQLiteConnection::RowFactory> RowFactories() {
    // This is also the order of BlankRows. A row type left out here still has a valid table name,
    // but GetRows then logs an error and returns nothing for it.
    return FactoriesOf<SigninInst, ConfigInst, HeroInst, HeroGroupInst, ArchiveInst, LevelInst, EquipInst,
                       ItemInst, AwardInst, EquipSmeltInst, TreasureInst, StatisticsInst, AchievementInst,
                       GuideInst, ShopItemInst, RefreshTimeInst>();
}

base::Json Mirrored(const auto& value) {
    return value;
}
// Chosen over the template for a bool, which would otherwise become a JSON true instead of the
// text "True".
base::Json Mirrored(bool value) {
    return value ? "True" : "False";
}
// With as many digits as it takes to read the same float back.
base::Json Mirrored(float value) {
    // fmt gives the shortest form: 0.1f becomes 0.1, where widening to double would give
    // 0.10000000149011612.
    return base::Json::Number(fmt::format("{}", value));
}

}  // namespace

std::vector<std::unique_ptr<SQLiteData>> SQLiteData::BlankRows() {
    std::vector<std::unique_ptr<SQLiteData>> rows;
    for (const auto& makeRow : RowFactories()) rows.push_back(makeRow());
    return rows;
}

std::vector<std::unique_ptr<SQLiteData>> SQLiteData::GetRows(const std::string& tableName) {
    const std::optional<SQLiteTables> table = base::ParseEnum<SQLiteTables>(tableName);
    if (!table) throw std::invalid_argument("no such save table: " + tableName);
    for (const auto& makeRow : RowFactories()) {
        // The blank row is made only to read which table it belongs to.
        if (makeRow()->table_ == *table) return DBManager::Connection().SelectAll(makeRow);
    }
    DebugManager::LogError("sqlite table not support:" + tableName);
    return {};
}

base::Json SQLiteData::ToJson() const {
    base::Json json = base::Json::Object();
    for (const Column& column : const_cast<SQLiteData*>(this)->ListMirrorColumns()) {
        json.Set(column.name, std::visit(
                                  [&](const auto* field) {
                                      const base::Json value = Mirrored(*field);
                                      return column.mirroredAsText ? base::Json(value.Text()) : value;
                                  },
                                  column.field));
    }
    return json;
}

std::string SQLiteData::ToString() const {
    std::vector<std::string> columns;
    for (const auto& [name, value] : ToJson().Members()) columns.push_back(name + "=" + value.Text());
    return fmt::format("[{}: {}]", TableName(), fmt::join(columns, ", "));
}

std::optional<ConfigInst> ConfigInst::GetConfig(const std::string& name) {
    ConfigInst row;
    row.name = name;
    return DBManager::Connection().Find(row) ? std::optional(row) : std::nullopt;
}

}  // namespace Tavrin
