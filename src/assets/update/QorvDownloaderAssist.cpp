/*
 * Downloads a pack in a single pass over one connection where it can. Run reads the head into
 * files_, then takes the files in order from the same stream, and reopens it at a file's offset
 * after a stall or when a record allows a later start. connection_ and unread_ together mark the
 * place in that stream, so they are always dropped together. Failures travel as std::runtime_error
 * up to Run, which reports the outcome and then destroys the component.
 */
#include "assets/update/QorvDownloaderAssist.h"

#include <fmt/core.h>

#include <array>

#include "assets/QorvAssetBundleUtility.h"
#include "assets/QorvPathManager.h"
#include "base/Files.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "core/DebugManager.h"
#include "engine/Log.h"
#include "engine/time/Time.h"
#include "net/download/RangeConnection.h"

namespace Tavrin {

namespace {

using Toolbox = QorvAssetBundleUtility;

// Seconds to wait after each failed attempt to connect. With the attempt that follows the last
// wait, this makes seven attempts and 15 seconds of waiting.
constexpr std::array tryAgainTimeGap = {0, 1, 2, 3, 4, 5};
// One read a frame, of at most this much.
constexpr std::int64_t buffNormalWide = 262144;
constexpr float kStallSeconds = 5;

std::string RecordFile() {
    return QorvPathManager::AssetBundleLoadFullPath_RootData() + "/" + QorvPathManager::interruptRecordFile;
}

}  // namespace

QorvDownloaderAssist::QorvDownloaderAssist() = default;
// Defined here because the unique_ptr needs the complete RangeConnection to delete it, and the
// header only declares that class.
QorvDownloaderAssist::~QorvDownloaderAssist() = default;

void QorvDownloaderAssist::StartDownload(std::string host, int port, std::string uri, std::int64_t totalSize,
                                         Callback<float, std::int64_t> onProgress,
                                         Callback<bool> onComplete) {
    host_ = std::move(host);
    port_ = port;
    uri_ = std::move(uri);
    totalSize_ = totalSize;
    onProgress_ = std::move(onProgress);
    onComplete_ = std::move(onComplete);
    StartRoutine(Run());
}

void QorvDownloaderAssist::OnWake() {
    ChangeTo(DownloaderStep::Step_None);
}

void QorvDownloaderAssist::ChangeTo(DownloaderStep step) {
    step_ = step;
    engine::Log::Info("qorvlog--downloadAssist  changeTo: " + base::EnumName(step));
}

engine::Routine QorvDownloaderAssist::Run() {
    co_await engine::NextFrame();
    bool succeeded = true;
    try {
        co_await DownloadFileHead();
        co_await DownloadFiles();
    } catch (const std::runtime_error& failure) {
        DebugManager::LogError(std::string("qorvlog err-- ") + failure.what());
        succeeded = false;
    }
    // Reached on success and on failure alike, so the connection is closed before onComplete_
    // hears the result.
    Disconnect();
    ChangeTo(succeeded ? DownloaderStep::Step_DownloadSucceed : DownloaderStep::Step_DownloadFailure);
    // Each of the last steps takes a frame.
    co_await engine::NextFrame();
    onComplete_(succeeded);
    ChangeTo(DownloaderStep::Step_End);
    co_await engine::NextFrame();
    ChangeTo(DownloaderStep::Step_None);
    engine::Destroy(this);
}

engine::Routine QorvDownloaderAssist::DownloadFileHead() {
    // Each `continue` runs Stalled, which drops the connection, so the next round asks for the
    // pack from byte 0 again.
    for (;; Stalled("qorvlog-- retry to Download FileHead")) {
        co_await PrepareDownload(DownloaderStep::Step_PrepareDownloadFileHead, 0);
        const std::int64_t packSize = connection_->ContentLength();
        const std::optional<std::string> prefix = co_await Receive(PackIndex::kPrefixBytes, true);
        if (!prefix) continue;
        // HeadSize includes the prefix that has already been read: for a head of 504 bytes, 500
        // are still to come.
        const std::optional<std::string> index =
            co_await Receive(PackIndex::HeadSize(*prefix, packSize) - PackIndex::kPrefixBytes, true);
        if (!index) continue;
        files_ =
            PackIndex::Read(*prefix + *index, packSize, QorvPathManager::AssetBundleLoadFullPath_RootData());
        co_return;
    }
}

// A stalled file is asked for again from its start, however often the server stalls.
engine::Routine QorvDownloaderAssist::DownloadFiles() {
    if (ReadInterruptRecodeFile()) {
        // The files are asked for from the recorded offset, from the next frame on.
        Disconnect();
        ChangeTo(DownloaderStep::Step_PrepareDownloadFiles);
        co_await engine::NextFrame();
    } else {
        // The connection stands right behind the head, where the first file begins, so reading
        // goes on without a new request.
        ChangeTo(DownloaderStep::Step_DownloadFiles);
    }
    while (downFileIndex_ < files_.size()) {
        const PackIndex::File& file = files_[downFileIndex_];
        // There is no connection after a stall or a resume. An empty file needs none, since
        // Receive returns at once for a length of 0.
        if (!connection_ && file.length > 0)
            co_await PrepareDownload(DownloaderStep::Step_PrepareDownloadFiles, file.offset);
        const std::optional<std::string> bytes = co_await Receive(file.length, false);
        if (!bytes) {
            Stalled("qorvlog-- retry to Download Files");
            continue;
        }
        if (!Toolbox::WriteBinaryFile(file.path, *bytes))
            throw std::runtime_error("cannot write " + file.path);
        // Counted up before the record is written, because the record names the next file to
        // fetch. When the third of four files is done, the progress is 0.75.
        ++downFileIndex_;
        onProgress_(static_cast<float>(downFileIndex_) / files_.size(), totalSize_);
        if (downFileIndex_ < files_.size()) WriteInterruptRecodeFile();
    }
    // Every file is written, so there is nothing left to resume.
    Toolbox::DeleteFile(RecordFile());
}

// Enters the preparing step, and on success the step that reads what it asks for. Reading begins on the next
// frame, since each frame reads before it takes the next step.
engine::Routine QorvDownloaderAssist::PrepareDownload(DownloaderStep step, std::int64_t offset) {
    // DownloadFiles has already entered this step when it resumes from a record, and the check
    // keeps it from being logged twice.
    if (step_ != step) ChangeTo(step);
    const bool files = step == DownloaderStep::Step_PrepareDownloadFiles;
    for (size_t againIdx = 0;; ++againIdx) {
        try {
            connection_ = std::make_unique<RangeConnection>(host_, port_, uri_, offset);
            break;
        } catch (const std::runtime_error& failure) {
            // The waits are used up, so the error goes on to Run and ends the download.
            if (againIdx == tryAgainTimeGap.size()) throw;
            DebugManager::LogError(std::string("qorvlog err-- ") + failure.what());
        }
        // A coroutine may not await inside a catch handler, so the wait comes after it.
        engine::Log::Info(fmt::format("qorvlog-- Prepare Download {} failed,will retry after {} secondes",
                                      files ? "Files" : "File Head", tryAgainTimeGap[againIdx]));
        co_await engine::Seconds(tryAgainTimeGap[againIdx]);
    }
    readFrame_ = engine::Time::FrameCount();
    ChangeTo(files ? DownloaderStep::Step_DownloadFiles : DownloaderStep::Step_DownloadFileHead);
}

void QorvDownloaderAssist::Stalled(const char* message) {
    engine::Log::Info(message);
    Disconnect();
}

void QorvDownloaderAssist::Disconnect() {
    connection_.reset();
    unread_.clear();
}

// Reads once a frame. An exact read stops at the end of what is asked for; any other takes what has come, and
// keeps what lies beyond for the next call.
engine::Task<std::optional<std::string>> QorvDownloaderAssist::Receive(std::int64_t length, bool exact) {
    // What an earlier call read too much comes first. If that covers the whole length, the call
    // returns without touching the connection or waiting for a frame, so several small files can
    // finish in one frame.
    std::string bytes = unread_.substr(0, length);
    unread_.erase(0, bytes.size());
    float waitTimer = 0;
    while (std::ssize(bytes) < length) {
        if (readFrame_ == engine::Time::FrameCount()) co_await engine::NextFrame();
        readFrame_ = engine::Time::FrameCount();
        const std::int64_t missing = length - std::ssize(bytes);
        std::string piece = connection_->Read(exact ? std::min(missing, buffNormalWide) : buffNormalWide);
        if (piece.empty()) {
            waitTimer += engine::Time::SmoothDelta();
            if (waitTimer > kStallSeconds) co_return std::nullopt;
            continue;
        }
        waitTimer = 0;
        bytes += piece.substr(0, missing);
        // unread_ is empty here, since the loop is entered only after all of it was used. For a
        // file of 300000 bytes and two full reads of 262144, the second supplies the missing 37856
        // and leaves 224288 for the next file.
        if (std::ssize(piece) > missing) unread_ = piece.substr(missing);
    }
    co_return bytes;
}

// A record that does not point at the start of one of this pack's files is from another pack.
bool QorvDownloaderAssist::ReadInterruptRecodeFile() {
    // The form is "index|offset". For "3|5120" the fourth file must start at byte 5120, or the
    // download begins at the first file. A record without exactly two parts gives index -1, which
    // ends the test before parts[1] is read.
    const std::vector<std::string> parts = base::Split(Toolbox::ReadFileTrim(RecordFile()), '|');
    const int index = parts.size() == 2 ? base::ParseInt(parts[0]).value_or(-1) : -1;
    if (index < 0 || index >= std::ssize(files_) || base::ParseInt64(parts[1]) != files_[index].offset)
        return false;
    downFileIndex_ = index;
    return true;
}

void QorvDownloaderAssist::WriteInterruptRecodeFile() const {
    Toolbox::WriteFileAtEnd(RecordFile(), fmt::format("{}|{}", downFileIndex_, files_[downFileIndex_].offset),
                            true);
}

}  // namespace Tavrin
