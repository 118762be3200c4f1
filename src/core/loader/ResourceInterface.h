#pragma once

#include <optional>
#include <string>

#include "engine/resources/AssetBundle.h"
#include "engine/web/WebRequest.h"

namespace Tavrin {

// One bundle file on its way from ResourceManager::Path. A copy of the same version that an earlier download
// left in the data folder is used instead. The download advances whenever it is asked about.
class ResourceInterface {
public:
    ResourceInterface(const std::string& name, const std::string& append, int version);

    bool isDone();
    float Progress();
    bool Error() { return isDone() && !error_.empty(); }
    // "NULL" after End.
    std::string ErrorDesc() const { return ended_ ? "NULL" : error_; }
    bool Unloadable() { return isDone() && !Error(); }

    // Nothing until the bundle is there.
    template <class T>
    std::optional<T> TryLoadSection(std::string_view name) {
        return isDone() && bundle_ ? bundle_->Load<T>(name) : std::nullopt;
    }

    // Drops the bundle; what was taken from it stays.
    void End();

private:
    void TakeDownload();

    std::string url_;
    int version_;
    std::optional<engine::WebRequest> download_;
    std::optional<engine::AssetBundle> bundle_;
    std::string error_;
    bool ended_ = false;
};

}  // namespace Tavrin
