#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "../AssetChecker.h"
#include "../TableSource.h"

namespace Tavrin::Content {

// The tables under check, with the look-ups and the complaints that all rules share.
class TableChecker {
public:
    // Tables joined by "|", any of which may hold a row.
    static constexpr std::string_view kUnits = "Hero|Monster";
    static constexpr std::string_view kGoods = "Item|Equipment|Treasure";

    TableChecker(const SourceTables& tables, const SourceRow& config, std::vector<std::string>& problems);

    const SourceRow& Config() const { return config_; }
    // Stands for the tables as a whole, in a complaint about a row that is not there.
    const SourceRow& Everything() const { return everything_; }
    bool HasTable(const std::string& table) const { return tables_.contains(table); }
    const std::vector<SourceRow>& Rows(const std::string& table) const;

    // The first row whose `columns`, joined by "|", read `key`; or null.
    const SourceRow* Find(std::string_view tables, const std::string& key, std::string_view columns = "name");
    // The same, with a complaint about `user` when there is none.
    const SourceRow* NeedRow(const SourceRow& user, std::string_view tables, const std::string& key,
                             std::string_view columns = "name");
    // The kinds are those of engine::AssetUse.
    void NeedAsset(const SourceRow& user, std::string kind, std::string name);
    // Complains, in the words of `rule`, unless it holds.
    bool Expect(bool holds, const SourceRow& row, std::string_view rule);
    // A cell must read as one of `choices`, which are joined by "|".
    void ExpectOneOf(const SourceRow& row, std::string_view column, std::string_view choices);
    void ExpectPositive(const SourceRow& row, std::string_view columns);

private:
    using Index = std::map<std::string, const SourceRow*>;

    const Index& IndexOf(const std::string& table, std::string_view columns);

    const SourceTables& tables_;
    const SourceRow& config_;
    const SourceRow everything_{base::Json::Object(), "tables"};
    std::vector<std::string>& problems_;
    AssetChecker assets_;
    std::map<std::pair<std::string, std::string>, Index> indexes_;
};

// The entries of a list cell.
std::vector<std::string> Entries(const SourceRow& row, std::string_view column);
// One of an entry's parts, from 0; empty past the last.
std::string PartOf(const std::string& entry, size_t index);

}  // namespace Tavrin::Content
