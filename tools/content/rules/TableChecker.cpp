#include "TableChecker.h"

#include <fmt/format.h>

#include "base/Text.h"

namespace Tavrin::Content {

TableChecker::TableChecker(const SourceTables& tables, const SourceRow& config,
                           std::vector<std::string>& problems)
    : tables_(tables), config_(config), problems_(problems), assets_(tables, problems) {}

const std::vector<SourceRow>& TableChecker::Rows(const std::string& table) const {
    static const std::vector<SourceRow> kNone;
    const auto found = tables_.find(table);
    return found == tables_.end() ? kNone : found->second;
}

const TableChecker::Index& TableChecker::IndexOf(const std::string& table, std::string_view columns) {
    const auto [entry, isNew] = indexes_.try_emplace({table, std::string(columns)});
    if (!isNew) return entry->second;
    for (const SourceRow& row : Rows(table)) {
        std::vector<std::string> cells = base::Split(columns, '|');
        for (std::string& cell : cells) cell = row[cell];
        entry->second.emplace(base::Join(cells, "|"), &row);
    }
    return entry->second;
}

const SourceRow* TableChecker::Find(std::string_view tables, const std::string& key,
                                    std::string_view columns) {
    for (const std::string& table : base::Split(tables, '|')) {
        const Index& index = IndexOf(table, columns);
        if (const auto found = index.find(key); found != index.end()) return found->second;
    }
    return nullptr;
}

const SourceRow* TableChecker::NeedRow(const SourceRow& user, std::string_view tables, const std::string& key,
                                       std::string_view columns) {
    const SourceRow* row = Find(tables, key, columns);
    if (!row) Expect(false, user, fmt::format("there is no row of {} with {} \"{}\"", tables, columns, key));
    return row;
}

void TableChecker::NeedAsset(const SourceRow& user, std::string kind, std::string name) {
    assets_.Check({std::move(kind), std::move(name), user.place});
}

bool TableChecker::Expect(bool holds, const SourceRow& row, std::string_view rule) {
    if (!holds) problems_.push_back(fmt::format("{}: {}", row.place, rule));
    return holds;
}

void TableChecker::ExpectOneOf(const SourceRow& row, std::string_view column, std::string_view choices) {
    if (std::ranges::count(base::Split(choices, '|'), row[column]) > 0) return;
    Expect(false, row, fmt::format("{} is \"{}\", and must be one of {}", column, row[column], choices));
}

void TableChecker::ExpectPositive(const SourceRow& row, std::string_view columns) {
    for (const std::string& column : base::Split(columns, '|'))
        Expect(row.Number(column) > 0, row, column + " must be above 0");
}

std::vector<std::string> Entries(const SourceRow& row, std::string_view column) {
    return base::SplitNonEmpty(row[column], '#');
}

std::string PartOf(const std::string& entry, size_t index) {
    const std::vector<std::string> parts = base::Split(entry, '|');
    return index < parts.size() ? parts[index] : std::string();
}

}  // namespace Tavrin::Content
