#pragma once

#include <string>
#include <vector>

#include "ui/framework/BasePanel.h"

namespace kit {
class Label;
}

namespace Tavrin {

// A message with one OK button. The callback runs at the click, while the dialog is still closing.
class MsgBoxOK : public BasePanel {
public:
    using VoidDelegate = base::Delegate<void()>;

    static void show(const std::string& msg, VoidDelegate onOkClick = nullptr);
    // One message after another, so that none hides the one before.
    static void showInTurn(std::vector<std::string> messages);

    void Describe(engine::Fields& fields) override;

protected:
    void OnStart() override;
    // [text] or [text, callback]
    void onShow(const PanelArgs& args) override;

private:
    void OnOkBtn();

    engine::Ref<kit::Label> label_;
    engine::Ref<engine::SceneObject> btnOK_;
    VoidDelegate onOkButtonClick_;
};

}  // namespace Tavrin
