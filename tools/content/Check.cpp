/*
 * Runs the content checks and gathers their findings as lines of text, so one run can show many
 * mistakes. CheckTemplates and CheckTables hand one list to the checkers that they create, which
 * append to it, while CheckSettings scans its text by itself.
 */
#include "Check.h"

#include <fmt/core.h>

#include <map>

#include "AssetChecker.h"
#include "LabelChecker.h"
#include "base/Text.h"
#include "base/Utf8.h"
#include "rules/Rules.h"
#include "rules/TableChecker.h"

namespace Tavrin::Content {

std::vector<std::string> CheckTemplates(const SourceTables& tables) {
    std::vector<std::string> problems;
    AssetChecker assets(tables, problems);
    LabelChecker labels(tables, problems);
    for (const std::string& path : engine::Resources::TemplatePaths()) {
        const engine::TemplateReport report = engine::Resources::InspectTemplate(path);
        problems.insert(problems.end(), report.problems.begin(), report.problems.end());
        for (const engine::AssetUse& use : report.assets) assets.Check(use);
        // A template with faults of its own has its assets checked but is not loaded, so its
        // labels are not measured.
        if (!report.problems.empty()) continue;
        if (const engine::Ref<engine::SceneObject> root = engine::Resources::LoadTemplate(path))
            labels.Check(path, *root);
    }
    return problems;
}

std::vector<std::string> CheckTables(const SourceTables& tables, const SourceRow& config) {
    std::vector<std::string> problems;
    TableChecker checker(tables, config, problems);
    for (const auto apply :
         {CheckReferences, CheckTexts, CheckUnits, CheckSkills, CheckLevels, CheckProgress})
        apply(checker);
    return problems;
}

std::vector<std::string> CheckSettings(std::string_view text, std::string_view file) {
    std::vector<std::string> problems;
    std::map<std::string, int, std::less<>> firstLines;
    int number = 0;
    for (const std::string& line : base::SplitLines(base::WithoutByteOrderMark(text))) {
        // Counted before any line is skipped, so messages give the line numbers of the file.
        ++number;
        const size_t equals = line.find('=');
        if (equals == std::string::npos || line.starts_with('[') || line.starts_with(';')) continue;
        const auto [first, added] = firstLines.try_emplace(base::Trim(line.substr(0, equals)), number);
        if (!added)
            problems.push_back(fmt::format("{}:{}: {} is also set at line {}, which this line overrides",
                                           file, number, first->first, first->second));
    }
    return problems;
}

}  // namespace Tavrin::Content
