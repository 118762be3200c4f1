#pragma once

#include <string>
#include <vector>

#include "base/Json.h"
#include "base/Lifetime.h"
#include "base/OrderedMap.h"

namespace Tavrin {

// One pre-load: it registers with the cache the templates of the coming level's units, then those of their
// effects. Sounds are not pre-loaded. Destroying it abandons the loads that are still on their way.
class CachePreload : public base::Tracked {
public:
    void Start();
    bool Finished() const { return pendingLoads_ == 0; }

private:
    // Template path to file name.
    using PathMap = base::OrderedMap<std::string, std::string>;

    void LoadAvatarPrefabNamesAndPath();
    static void SetAvatarPrefabName(const base::Json& row, PathMap& paths);
    static void SetSpiritPrefabName(const base::Json& remotePlayer);
    void CachAvatarAsync();
    void OnAvatarLoaded();
    void OnPatricleAndSoundTableLoaded();
    void CachEffectAsync();
    static std::vector<std::string> SummonerEffectFolders();
    // `part` is "_zhs" for the summoner's effects and empty for the units'.
    void CachEffectAssist(const std::string& name, const char* part);
    void LoadEffectFolder(const std::string& folder, const char* part);
    void OnEffectFolderLoaded(const char* part);

    PathMap monsters_;
    PathMap heroes_;
    int pendingAvatars_ = 0;
    // The avatar part as a whole, and each effect folder.
    int pendingLoads_ = 0;
};

}  // namespace Tavrin
