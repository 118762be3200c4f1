#pragma once

#include <map>
#include <string>
#include <vector>

#include "TableSource.h"

namespace engine {
class SceneObject;
}
namespace kit {
class Label;
}

namespace Tavrin::Content {

// Sets the text of every label of a template in every language, as the label would, and adds a line to
// `problems` for each that shows below the readable size or does not hold its whole text. A text with blanks
// to fill is left to the screens that fill it. A label that names the tables whose names the game sets into
// it (`names`) is tried with every one of those names, in every language, shown or hidden in the template.
class LabelChecker {
public:
    LabelChecker(const SourceTables& tables, std::vector<std::string>& problems);

    void Check(const std::string& path, const engine::SceneObject& root);

private:
    void CheckLabel(const std::string& place, kit::Label& label);
    // Whether the label shows the text of `key` whole and readable in every language; a line for each where
    // not.
    void CheckText(const std::string& place, const kit::Label& label, const std::string& key);
    // The keys of the names that `names` gives, in the order of their tables.
    std::vector<std::string> NameKeys(const std::string& place, const std::vector<std::string>& names);

    const SourceTables& tables_;
    // The text of each key, in each language's column.
    std::map<std::string, SourceRow, std::less<>> texts_;
    std::vector<std::string>& problems_;
};

}  // namespace Tavrin::Content
