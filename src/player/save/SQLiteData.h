#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "base/EnumNames.h"
#include "base/Json.h"

namespace Tavrin {

// One row of a save table. Its column list drives the schema, the bound statements and the mirror.
class SQLiteData {
public:
    // A value's name is the name of the row struct, of the database table and of its mirror in Tables.
    BASE_NESTED_ENUM(SQLiteTables, Start = 1, HeroInst, HeroGroupInst, ArchiveInst, ConfigInst, LevelInst,
                     EquipInst, ItemInst, AwardInst, SigninInst, EquipSmeltInst, TreasureInst, StatisticsInst,
                     AchievementInst, GuideInst, ShopItemInst, RefreshTimeInst, End);

    struct Column {
        const char* name;
        std::variant<int*, int64_t*, float*, bool*, std::string*> field;
        bool mirroredAsText = false;  // a number that the mirror writes as quoted text
    };

    virtual ~SQLiteData() = default;

    // A blank row of each of the sixteen tables, in the order in which a save creates them.
    static std::vector<std::unique_ptr<SQLiteData>> BlankRows();
    // Every row of a table of the open save, oldest first. Throws std::invalid_argument for an unknown name.
    static std::vector<std::unique_ptr<SQLiteData>> GetRows(const std::string& tableName);

    std::string TableName() const { return base::EnumName(table_); }
    // The first column is the primary key. The fields of a constant row are only to be read.
    std::vector<Column> Columns() const { return const_cast<SQLiteData*>(this)->ListColumns(); }

    // The row as it is mirrored: one member to a column, in the mirror's order.
    base::Json ToJson() const;
    // "[AchievementInst: id=3, status=1]"
    std::string ToString() const;

protected:
    explicit SQLiteData(SQLiteTables table) : table_(table) {}

private:
    virtual std::vector<Column> ListColumns() = 0;
    // The columns in the order in which the mirror lists them, when it is not the table's.
    virtual std::vector<Column> ListMirrorColumns() { return ListColumns(); }

    SQLiteTables table_;
};

}  // namespace Tavrin
