#include "assets/build/AssetDatabase.h"

#include "base/FirstUse.h"

namespace Tavrin {

AssetDatabase& AssetDatabase::Current() {
    auto& installed = base::FirstUse<std::unique_ptr<AssetDatabase>>();
    if (!installed) installed = std::make_unique<AssetDatabase>();
    return *installed;
}

void AssetDatabase::Install(std::unique_ptr<AssetDatabase> database) {
    base::FirstUse<std::unique_ptr<AssetDatabase>>() = std::move(database);
}

}  // namespace Tavrin
