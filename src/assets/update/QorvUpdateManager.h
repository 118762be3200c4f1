#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "base/EnumNames.h"
#include "engine/scene/Behaviour.h"

namespace kit {
class Label;
class ProgressBar;
}  // namespace kit

namespace Tavrin {

// The update screen of the online game: it clears stale downloads, asks the login server what is due, fetches
// it, loads the configuration and hands over to the login scene. It does nothing until Init.
class QorvUpdateManager : public engine::Behaviour {
public:
    BASE_NESTED_ENUM(UpdateStep, STEP_WAIT, STEP_INIT, STEP_CHECK_IF_COVER_INSTALL, STEP_DOWNLOAD_EXTEND_DATA,
                     STEP_CHECK_UPDATE_DATA, STEP_DOWNLOAD_LATEST_APP, STEP_DOWNLOAD_UPDATE_DATA,
                     STEP_DECOMPRESS_UPDATE_DATA, STEP_SHOW_DECOMPRESS_UPDATE_DATA_PROGRESS,
                     STEP_PREPARE_LOAD_NEXT_SCENE, STEP_LOAD_NEXT_SCENE, STEP_LOAD_ASSET_DATA);

    struct Unit {
        const char* name;
        double bytes;
    };

    // The unit in which a size reads as less than 1000.
    static Unit SizeUnit(std::int64_t total);

    // Alone it goes straight to the configuration; change to STEP_INIT for the whole check.
    void Init();
    void ChangeToStep(UpdateStep step);
    UpdateStep CurrentStep() const { return currentStep_; }
    void AddTextToNoticeQueue(std::string notice) { noticeQueue_.push_back(std::move(notice)); }

    // The login server's answers about the server list and about the extra data.
    void CheckServerCallBack(int code);
    void ExtenDataReqCallBack(int code);

    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;

private:
    void BeginCheck();
    void CheckIfCoverInstall();
    void LoadGameVersion();
    void OnUpdateGameVersion(const std::string& version);
    void ReportVersionLost();
    // Agreeing leads to the step; declining quits.
    void Ask(const std::string& question, UpdateStep agreed);

    void OpenLatestApp();
    void DownloadUpdateData();
    void DownloadExtendData();
    void OnDownLoadState(const std::string& state);
    void OnDownLoadProgress(float progress, std::int64_t totalSize);
    void OnDownLoadComplete(bool success);
    void OnExtenFileDownLoadComplete(bool success);
    engine::Routine Decompress();

    void BeginLoadingData();
    void ShowLoadingData();
    engine::Routine loadLoginScene();
    void OnNextSceneUILoaded();

    void Notify(const std::string& textName);
    void ShowWidgets(bool notice, bool bar);

    engine::Ref<engine::SceneObject> uiRoot_;
    engine::Ref<kit::Label> infoLabel_;
    engine::Ref<kit::Label> completeSizelabel_;
    engine::Ref<kit::ProgressBar> progressBar_;

    UpdateStep currentStep_ = UpdateStep::STEP_PREPARE_LOAD_NEXT_SCENE;
    std::deque<std::string> noticeQueue_;
    std::string strStreamVersion_;
    bool inited_ = false;
};

}  // namespace Tavrin
