#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "base/Json.h"

namespace Tavrin {

// One table of the JSON configuration, with its indexes by "id" and by "name". Rows are tried in order, the
// first match wins, and a miss is an absent node. A default-constructed table stands for one that is not
// loaded.
class ConfigTable {
public:
    using Row = base::Json;
    using Rows = std::vector<Row>;

    // A column and what it must hold: a number is compared with its integer reading, a text exactly.
    struct Cell {
        std::string_view column;
        std::variant<int, std::string_view> value;
    };

    ConfigTable() = default;
    // One repeated id or name is logged, and costs the table both its indexes.
    ConfigTable(const std::string& name, base::Json root);

    bool IsLoaded() const { return loaded_; }
    // Absent unless the table's root is an array.
    base::Json Array() const { return root_.AsArray(); }
    const Rows& All() const { return rows_; }

    // The index alone. A row without a name is indexed under its position.
    Row IndexedById(int id) const;
    Row IndexedByName(std::string_view name) const;
    // The index, then a scan.
    Row ById(int id) const;
    Row ByIdText(std::string_view id) const;  // A text that is no whole number finds nothing.
    Row ByName(std::string_view name) const;
    Row ByNameHash(std::string_view name) const;

    Row First(std::initializer_list<Cell> cells) const;
    Rows Where(std::initializer_list<Cell> cells) const;
    Rows Where(const std::function<bool(const Row&)>& matches) const;

private:
    bool BuildIndexes(const std::string& tableName);

    bool loaded_ = false;
    base::Json root_;
    Rows rows_;
    std::unordered_map<int, Row> byId_;
    std::unordered_map<std::string, Row> byName_;
};

}  // namespace Tavrin
