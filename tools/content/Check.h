#pragma once

#include <string>
#include <vector>

#include "TableSource.h"

namespace Tavrin::Content {

// Reads every template of the content roots and looks up every asset that it names; text keys are looked up
// in `tables`, and each label is set in every language to see that it shows its text whole and readable.
// Gives one line for each mistake, which starts with the file and the node path.
std::vector<std::string> CheckTemplates(const SourceTables& tables);

// Follows every name that a row gives to another row or to an asset, and applies the rules that the game
// expects of its tables and of `config`. Gives one line for each mistake, which starts with the file and row.
std::vector<std::string> CheckTables(const SourceTables& tables, const SourceRow& config);

// The settings file `text`, read from `file`: a key given twice is a mistake, as only its last value counts.
std::vector<std::string> CheckSettings(std::string_view text, std::string_view file);

}  // namespace Tavrin::Content
