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
// to fill is left to the screens that fill it.
class LabelChecker {
public:
    LabelChecker(const SourceTables& tables, std::vector<std::string>& problems);

    void Check(const std::string& path, const engine::SceneObject& root);

private:
    void CheckLabel(const std::string& place, const kit::Label& label);

    // The text of each key, in each language's column.
    std::map<std::string, SourceRow, std::less<>> texts_;
    std::vector<std::string>& problems_;
};

}  // namespace Tavrin::Content
