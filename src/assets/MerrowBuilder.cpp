#include "assets/MerrowBuilder.h"

#include "assets/QorvAssetBundleUtility.h"
#include "assets/QorvPathManager.h"
#include "base/Files.h"
#include "base/Text.h"

namespace Tavrin {
namespace {

constexpr std::string_view kTemplateExtension = ".json";

// As the file system walks a folder: its own files, then each subfolder's in turn, every list by name.
void AddTemplatesBelow(const std::string& top, const std::string& folder,
                       std::vector<std::string>& templates) {
    for (const std::string& file : base::ListFiles(folder)) {
        if (!file.ends_with(kTemplateExtension)) continue;
        templates.push_back(file.substr(0, file.size() - kTemplateExtension.size()).substr(top.size() + 1));
    }
    for (const std::string& below : base::ListFolders(folder)) AddTemplatesBelow(top, below, templates);
}

std::vector<std::string> TemplatesBelow(const std::string& folder) {
    std::vector<std::string> templates;
    AddTemplatesBelow(folder, folder, templates);
    return templates;
}

std::string LineFor(const std::string& root) {
    std::vector<std::string> entries;
    for (const std::string& folder : base::ListFolders(QorvPathManager::dataPath() + "/templates/" + root)) {
        const std::vector<std::string> templates = TemplatesBelow(folder);
        if (!templates.empty()) entries.push_back(base::FileName(folder) + ":" + base::Join(templates, " "));
    }
    return base::Join(entries, "|");
}

}  // namespace

void MerrowBuilder::CreateParticleFilesTable() {
    // The line end stays when there are no particles, or the sounds would be read as particles.
    const std::string table = LineFor(res_particlePath) + "\n" + LineFor(res_soundPath);
    if (!base::IsBlank(table)) WriteDataAsset("particleDirectoryTable", table);
}

void MerrowBuilder::WriteDataAsset(const std::string& fName, std::string_view data) {
    QorvAssetBundleUtility::WriteBinaryFile(
        QorvPathManager::dataPath() + "/text/ConfigFiles/" + fName + ".txt", data);
}

}  // namespace Tavrin
