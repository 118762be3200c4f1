#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Json.h"

namespace engine {

// Writes out the includes, styles, parameters, repeats and `set`s of a template, leaving plain nodes.
class TemplateExpander {
public:
    // Each gives an absent node for an unknown name.
    struct Library {
        std::function<base::Json(const std::string& path)> include;
        std::function<base::Json(const std::string& name)> style;
    };

    TemplateExpander(Library library, std::string file, std::vector<std::string>& problems)
        : library_(std::move(library)), file_(std::move(file)), problems_(problems) {}

    base::Json Expand(const base::Json& definition, const std::string& rootName);

private:
    // The arguments that no definition has taken yet.
    using Arguments = base::Json;

    void ApplyDefinition(base::Json& target, const base::Json& definition, Arguments& arguments);
    void Apply(base::Json& target, const base::Json& node, Arguments& arguments);
    void ApplyWhole(base::Json& target, const base::Json& node);
    void ApplyBases(base::Json& target, const base::Json& node, Arguments& arguments);
    void ApplyChildren(base::Json& target, const base::Json& children);
    void ApplySet(base::Json& target, const std::string& pathEnd, const base::Json& change);
    void Report(const std::string& problem);

    Library library_;
    std::string file_;
    std::vector<std::string>& problems_;
    std::vector<std::string> path_;
    int depth_ = 0;
};

}  // namespace engine
