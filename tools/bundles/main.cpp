/*
 * Command line tool that stages the chosen templates and builds bundles from them. Staging has to
 * come before either kind of build, since Open installs the project that they read, and the exit
 * code is 0 only when the guarded work succeeds.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "assets/QorvPathManager.h"
#include "assets/build/QorvDependencesManager.h"
#include "assets/build/QorvNABDependence.h"
#include "bundles/TemplateProject.h"
#include "engine/Log.h"
#include "engine/scene/Scene.h"

int main(int argc, char** argv) {
    using namespace Tavrin;

    std::string folder, prefix, version;
    bool perAsset = false;
    CLI::App options("Packs the game's templates into bundles.");
    options.add_option("folder", folder, "Where the project is staged and the bundles go")->required();
    options.add_option("--only", prefix, "Take only the templates whose path starts so");
    options.add_option("--version", version, "The version that the bundles belong to");
    options.add_flag("--per-asset", perAsset, "One bundle for each template, instead of one for each folder");
    // Returns from main on a bad option or on --help, before any staging starts.
    CLI11_PARSE(options, argc, argv);

    const bool built = engine::Guard([&] {
        QorvPathManager::SetLastBuildVersion(version);
        // An empty prefix, as when --only is left out, matches all template paths.
        const AssetDatabase::Paths templates = TemplateProject::Open(folder, prefix);
        if (perAsset) {
            QorvDependencesManager::CreateNodeTree(templates, true, true);
        } else {
            QorvNABDependence::StartBuildAssetBundle();
        }
        fmt::print("{}\n", QorvPathManager::AssetBundleBuildFullPath_RootData());
    });
    engine::ResetEverything();
    return built ? 0 : 1;
}
