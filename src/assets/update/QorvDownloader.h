#pragma once

#include <cstdint>
#include <string>

#include "core/Callback.h"
#include "engine/scene/Behaviour.h"

namespace Tavrin {

// Fetches the update package and checks its digest, trying twice. It also keeps the login requests moving.
class QorvDownloader : public engine::Behaviour {
public:
    // "downloading", "retry", "completed" or "failed".
    using StateCallback = Callback<const std::string&>;
    using ProgressCallback = Callback<float, std::int64_t>;

    // The one in the scene.
    static engine::Ref<QorvDownloader> instance();
    static std::string PackageFile();

    // For the caller to run. `onDone` hears the result in the frame after the last state.
    engine::Routine DownLoadUpdateFile(std::string url, std::string md5, StateCallback onState,
                                       ProgressCallback onProgress, Callback<bool> onDone,
                                       std::int64_t totalSize);

protected:
    void OnWake() override;
    void OnUpdate() override;
};

}  // namespace Tavrin
