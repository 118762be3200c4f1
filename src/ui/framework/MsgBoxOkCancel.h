#pragma once

#include <string>

#include "ui/framework/BasePanel.h"

namespace kit {
class Label;
}

namespace Tavrin {

// A question with OK and Cancel. A callback runs once the dialog has left the stack; Escape runs neither.
class MsgBoxOkCancel : public BasePanel {
public:
    using VoidDelegate = base::Delegate<void()>;

    static void show(const std::string& msg, VoidDelegate onOkClick, VoidDelegate onCancelClick = nullptr);

    void Describe(engine::Fields& fields) override;

protected:
    void OnStart() override;
    // [text, OK callback, Cancel callback]
    void onShow(const PanelArgs& args) override;

private:
    void OnOkBtn();
    void OnCancelBtn();

    engine::Ref<kit::Label> label_;
    engine::Ref<engine::SceneObject> btnOK_;
    engine::Ref<engine::SceneObject> btnCancel_;
    VoidDelegate onOkButtonClick_;
    VoidDelegate onCancelButtonClick_;
};

}  // namespace Tavrin
