#pragma once

#include <memory>
#include <string>

#include "base/OrderedMap.h"

namespace engine {
class AssetBundle;
}

namespace Tavrin {

// The loaded bundles, grouped by the scene that last used them, so that leaving a scene can unload just what
// the next one did not ask for.
class ABCachBehaviour {
public:
    using Bundle = std::shared_ptr<engine::AssetBundle>;

    static ABCachBehaviour& instance();

    // An empty scene name stands for the present one. A name that the scene holds already keeps its bundle.
    void CachAB(const std::string& abName, Bundle value, const std::string& cachToSceneName);
    // Moves what it finds to the present scene.
    Bundle getAB(const std::string& abName);
    void ReleaseABWithSceneName(const std::string& sceneName);

    std::string cachSceneName = "cachSceneName";
    std::string cachGlobalCustomSceneName;  // Wins over cachSceneName unless it is empty.

private:
    const std::string& PresentScene() const;

    base::OrderedMap<std::string, base::OrderedMap<std::string, Bundle>> cachABDictWithScene_;
};

}  // namespace Tavrin
