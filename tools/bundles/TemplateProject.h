#pragma once

#include <map>
#include <string>
#include <vector>

#include "assets/build/AssetDatabase.h"

namespace Tavrin {

// The game's templates as a project that the bundle builds can read: each is written out in full to
// <folder>/Assets/Resources, and depends on the templates that it names.
class TemplateProject : public AssetDatabase {
public:
    // Stages the templates whose path starts with the prefix, with all that they name, and makes this the
    // project of the builds. Gives the asset paths of those that matched. Throws on a faulty template.
    static Paths Open(const std::string& folder, const std::string& prefix);

    Paths ReferencesOf(const std::string& assetPath) override { return references_[assetPath]; }
    void BuildBundle(const std::string& bundleFile, const Paths& assets) override;

private:
    std::string Stage(const std::string& templatePath);

    std::map<std::string, Paths> references_;
};

}  // namespace Tavrin
