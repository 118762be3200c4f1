#include "ui/framework/MsgBoxOK.h"

#include "engine/resources/Fields.h"
#include "kit/input/EventListener.h"
#include "kit/widgets/Label.h"
#include "ui/framework/UIManager.h"

namespace Tavrin {

ENGINE_COMPONENT(MsgBoxOK);

void MsgBoxOK::show(const std::string& msg, VoidDelegate onOkClick) {
    UIManager::showPanel(PanelDef::MsgBoxOK, {msg, onOkClick});
}

void MsgBoxOK::showInTurn(std::vector<std::string> messages) {
    if (messages.empty()) return;
    const std::string first = messages.front();
    messages.erase(messages.begin());
    show(first, VoidDelegate([rest = std::move(messages)] { showInTurn(rest); }));
}

void MsgBoxOK::Describe(engine::Fields& fields) {
    fields("label", label_);
    fields("btnOK", btnOK_);
}

void MsgBoxOK::OnStart() {
    kit::BindClick(btnOK_, this, &MsgBoxOK::OnOkBtn);
}

void MsgBoxOK::onShow(const PanelArgs& args) {
    if (args.Size() != 1 && args.Size() != 2) return;
    label_->SetText(args.Get<std::string>(0));
    onOkButtonClick_ = args.Get<VoidDelegate>(1);
}

void MsgBoxOK::OnOkBtn() {
    const VoidDelegate callback = onOkButtonClick_;
    UIManager::hideTopPanel();
    callback();
}

}  // namespace Tavrin
