#pragma once

#include "ui/framework/BasePanel.h"

namespace kit {
class Button;
class Label;
}  // namespace kit

namespace Tavrin {

// Opened by the support link. It shows the ids that support asks for, sends them the save folder, and fetches
// the save that they prepared.
class SupportPanel : public BasePanel {
public:
    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;

private:
    void OnClickUploadSaveBtn();
    void OnClickDownloadSaveBtn();

    engine::Ref<kit::Button> uploadSaveBtn_;
    engine::Ref<kit::Button> downloadSaveBtn_;
    engine::Ref<kit::Label> userInfoLabel_;
    engine::Ref<kit::Label> progressLabel_;
};

}  // namespace Tavrin
