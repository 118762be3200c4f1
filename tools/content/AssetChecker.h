#pragma once

#include <set>
#include <string>
#include <vector>

#include "TableSource.h"
#include "engine/resources/Resources.h"

namespace Tavrin::Content {

// Looks up the assets that content names, and adds a line to `problems` for each that is missing.
class AssetChecker {
public:
    AssetChecker(const SourceTables& tables, std::vector<std::string>& problems);

    void Check(const engine::AssetUse& use);

private:
    bool Exists(const engine::AssetUse& use) const;
    void CheckSlots(const std::string& skeleton);

    std::set<std::string> textKeys_;
    std::set<std::string> checkedSkeletons_;
    std::vector<std::string>& problems_;
};

}  // namespace Tavrin::Content
