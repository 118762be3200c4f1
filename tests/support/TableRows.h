#pragma once

#include <initializer_list>
#include <string_view>

#include "base/Json.h"

// Fixture rows for the static tables. Rows add up from call to call, until everything is reset between tests.
// Indexes see added rows at once; lists that a record class builds once (levels by chapter, exclusives,
// tutorial steps) hold the rows that were there at their first use.
namespace Tavrin::test {

//     AddRows("Hero", R"([{"name": "machao", "fei": 3}, {"name": "weiyan"}])");
void AddRows(std::string_view table, std::string_view jsonArray);

//     AddRow("Skill", {{"name", "slash"}, {"cooldown", 1.5}});
void AddRow(std::string_view table, std::initializer_list<base::Json::Member> cells);

// The same, with the cells laid over a fixture's defaults.
void AddRow(std::string_view table, std::initializer_list<base::Json::Member> defaults,
            std::initializer_list<base::Json::Member> cells);

// A row of "Localization" with this text in every language.
void AddText(std::string_view key, std::string_view text);

// Registers each of the game's static tables that is missing, empty, so that reading one logs no error.
void AddEmptyTables();

}  // namespace Tavrin::test
