#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/update/PackIndex.h"
#include "base/EnumNames.h"
#include "core/Callback.h"
#include "engine/scene/Behaviour.h"

namespace Tavrin {

class RangeConnection;

// Fetches the extra-data pack (see PackIndex) with range requests. Each file is written as soon as it is
// whole, and a record of the next one lets a later run go on from there. The component removes itself at the
// end.
class QorvDownloaderAssist : public engine::Behaviour {
public:
    QorvDownloaderAssist();
    ~QorvDownloaderAssist() override;

    // Progress is the share of the files that are done.
    void StartDownload(std::string host, int port, std::string uri, std::int64_t totalSize,
                       Callback<float, std::int64_t> onProgress, Callback<bool> onComplete);

private:
    BASE_NESTED_ENUM(DownloaderStep, Step_None, Step_PrepareDownloadFileHead, Step_PrepareDownloadFiles,
                     Step_DownloadFileHead, Step_DownloadFiles, Step_DownloadSucceed, Step_DownloadFailure,
                     Step_End);

    void OnWake() override;

    void ChangeTo(DownloaderStep step);
    engine::Routine Run();
    // These throw std::runtime_error when the download has failed for good.
    engine::Routine DownloadFileHead();
    engine::Routine DownloadFiles();
    engine::Routine PrepareDownload(DownloaderStep step, std::int64_t offset);
    void Stalled(const char* message);
    void Disconnect();
    // Nothing when the data stalls.
    engine::Task<std::optional<std::string>> Receive(std::int64_t length, bool exact);

    bool ReadInterruptRecodeFile();
    void WriteInterruptRecodeFile() const;

    std::string host_;
    int port_ = 0;
    std::string uri_;
    std::int64_t totalSize_ = 0;
    Callback<float, std::int64_t> onProgress_;
    Callback<bool> onComplete_;

    std::unique_ptr<RangeConnection> connection_;
    std::vector<PackIndex::File> files_;
    std::string unread_;  // Read with the end of a file, and the start of the next.
    DownloaderStep step_ = DownloaderStep::Step_None;
    int readFrame_ = -1;
    size_t downFileIndex_ = 0;
};

}  // namespace Tavrin
