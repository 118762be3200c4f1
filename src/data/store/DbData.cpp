#include "data/store/DbData.h"

#include <utility>

#include "base/FirstUse.h"
#include "data/store/DbTable.h"
#include "data/store/Tables.h"
#include "data/store/XlsxData.h"
#include "player/save/SQLiteData.h"

namespace Tavrin {

void DbData::LoadData() {
    bool& loaded = base::FirstUse<bool, DbData>();
    if (std::exchange(loaded, true)) return;

    using SaveTable = SQLiteData::SQLiteTables;
    for (const SaveTable table : base::EnumValues<SaveTable>()) {
        if (table == SaveTable::Start || table == SaveTable::End) continue;
        const std::string name = base::EnumName(table);
        if (!Tables::getTable(name)) Tables::addTable(std::make_shared<DbTable>(name));
    }
}

base::Json DbData::ParseData(std::string_view text) {
    return XlsxData::ParseData(text);
}

}  // namespace Tavrin
