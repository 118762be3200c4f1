#pragma once

#include <string_view>
#include <vector>

#include "data/store/DynamicTable.h"

namespace Tavrin {

// The mirror of one table of the save. A row is held under its "id" column, or under its position when it has
// none; the first row of an id wins.
class DbTable : public DynamicTable {
public:
    // Reads the rows from the open save.
    explicit DbTable(std::string_view name);
    DbTable(std::string_view name, const std::vector<base::Json>& rows);
};

}  // namespace Tavrin
