/*
 * Shows the account's and the device's ids and passes both transfers on to TavrinClientManager,
 * giving it the progress label to work with.
 */
#include "ui/meta/handbook/SupportPanel.h"

#include "base/Text.h"
#include "engine/platform/Device.h"
#include "engine/resources/Fields.h"
#include "kit/input/EventListener.h"
#include "kit/widgets/Button.h"
#include "kit/widgets/Label.h"
#include "player/account/TavrinClientManager.h"

namespace Tavrin {

ENGINE_COMPONENT(SupportPanel);

void SupportPanel::Describe(engine::Fields& fields) {
    fields("UploadSaveBtn", uploadSaveBtn_);
    fields("DownloadSaveBtn", downloadSaveBtn_);
    fields("UserInfoLabel", userInfoLabel_);
    fields("ProgressLabel", progressLabel_);
}

void SupportPanel::OnWake() {
    // Bound once on waking; the handlers keep no state, so everything about a transfer lives in
    // the client.
    kit::BindClick(uploadSaveBtn_, this, &SupportPanel::OnClickUploadSaveBtn);
    kit::BindClick(downloadSaveBtn_, this, &SupportPanel::OnClickDownloadSaveBtn);
    const std::optional<AccountInfo>& account = TavrinClientManager::instance()->account();
    // Composed once, on waking. Without an account the OpenID line stays blank, while the device
    // id is still shown.
    userInfoLabel_->SetText(base::Format("OpenID: {0}\nDeviceID: {1}", account ? account->openid : "",
                                         engine::Device::UniqueId()));
}

void SupportPanel::OnClickUploadSaveBtn() {
    // The upload gets its own button along with the label, while the download gets the label
    // alone.
    TavrinClientManager::instance()->UploadDBFileDir(progressLabel_, uploadSaveBtn_);
}

void SupportPanel::OnClickDownloadSaveBtn() {
    TavrinClientManager::instance()->DownloadSupportSave(progressLabel_);
}

}  // namespace Tavrin
