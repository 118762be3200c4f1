/*
 * Keeps one version string for the whole process; until SetGameVersion is called, readers get the
 * default text below.
 */
#include "core/GameVersion.h"

#include "base/FirstUse.h"

namespace Tavrin {
namespace {

struct Version {
    std::string text = "donetsetByHand";
};

}  // namespace

const std::string& GameVersion::gameVersion() {
    return base::FirstUse<Version>().text;
}
void GameVersion::SetGameVersion(std::string version) {
    base::FirstUse<Version>().text = std::move(version);
}

}  // namespace Tavrin
