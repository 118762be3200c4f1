/*
 * Writes templates out as expanded JSON files and serves them to the bundle builds. Open sets the
 * data path, stages the matching templates and then installs the project. Stage follows template
 * references recursively and records them in references_, and BuildBundle later reads the staged
 * files back into one JSON object.
 */
#include "bundles/TemplateProject.h"

#include "assets/QorvPathManager.h"
#include "base/Files.h"
#include "engine/resources/Resources.h"

namespace Tavrin {
namespace {

using base::Json;

void Write(const std::string& file, const Json& json) {
    std::string error;
    if (!base::WriteFileAtomic(file, json.ToString(), &error)) throw std::runtime_error(error);
}

}  // namespace

AssetDatabase::Paths TemplateProject::Open(const std::string& folder, const std::string& prefix) {
    QorvPathManager::SetDataPath(folder + "/Assets");
    auto project = std::make_unique<TemplateProject>();
    Paths matched;
    for (const std::string& path : engine::Resources::TemplatePaths()) {
        if (path.starts_with(prefix)) matched.push_back(project->Stage(path));
    }
    // Installed last, so a throw while staging leaves no half-staged project in use.
    Install(std::move(project));
    return matched;
}

std::string TemplateProject::Stage(const std::string& templatePath) {
    const std::string asset = QorvPathManager::ResourcesPathToQorvResAssetPath(templatePath + ".json");
    // The entry is made before the recursion below, so a template reached twice, or through a
    // cycle, returns at once. Map iterators stay valid while the nested calls insert, so `entry`
    // can still be filled after them.
    const auto [entry, isNew] = references_.try_emplace(asset);
    if (!isNew) return asset;

    const engine::TemplateReport report = engine::Resources::InspectTemplate(templatePath);
    if (!report.problems.empty()) throw std::runtime_error(report.problems.front());
    Write(QorvPathManager::AssetPathToFullPath(asset), engine::Resources::ExpandedTemplate(templatePath));
    for (const engine::AssetUse& use : report.assets) {
        if (use.kind == "template") entry->second.push_back(Stage(use.name));
    }
    return asset;
}

void TemplateProject::BuildBundle(const std::string& bundleFile, const Paths& assets) {
    Json bundle = Json::Object();
    for (const std::string& asset : assets) {
        const std::string text = base::ReadFile(QorvPathManager::AssetPathToFullPath(asset)).value_or("");
        bundle.Set(asset, asset.ends_with(".json") ? Json::Parse(text) : Json(text));
    }
    if (!assets.empty()) Write(bundleFile, bundle);
}

}  // namespace Tavrin
