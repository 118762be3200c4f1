#include "Check.h"

#include "AssetChecker.h"
#include "rules/Rules.h"
#include "rules/TableChecker.h"

namespace Tavrin::Content {

std::vector<std::string> CheckTemplates(const SourceTables& tables) {
    std::vector<std::string> problems;
    AssetChecker assets(tables, problems);
    for (const std::string& path : engine::Resources::TemplatePaths()) {
        const engine::TemplateReport report = engine::Resources::InspectTemplate(path);
        problems.insert(problems.end(), report.problems.begin(), report.problems.end());
        for (const engine::AssetUse& use : report.assets) assets.Check(use);
    }
    return problems;
}

std::vector<std::string> CheckTables(const SourceTables& tables, const SourceRow& config) {
    std::vector<std::string> problems;
    TableChecker checker(tables, config, problems);
    for (const auto apply : {CheckReferences, CheckUnits, CheckSkills, CheckLevels, CheckProgress})
        apply(checker);
    return problems;
}

}  // namespace Tavrin::Content
