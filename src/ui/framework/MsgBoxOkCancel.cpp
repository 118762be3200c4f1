#include "ui/framework/MsgBoxOkCancel.h"

#include "engine/resources/Fields.h"
#include "kit/input/EventListener.h"
#include "kit/widgets/Label.h"
#include "ui/framework/UIManager.h"

namespace Tavrin {

ENGINE_COMPONENT(MsgBoxOkCancel);

void MsgBoxOkCancel::show(const std::string& msg, VoidDelegate onOkClick, VoidDelegate onCancelClick) {
    UIManager::showPanel(PanelDef::MsgBoxOKCancel, {msg, onOkClick, onCancelClick});
}

void MsgBoxOkCancel::Describe(engine::Fields& fields) {
    fields("label", label_);
    fields("btnOK", btnOK_);
    fields("btnCancel", btnCancel_);
    fields.Method("onCloseClick", this, &MsgBoxOkCancel::OnCancelBtn);
}

void MsgBoxOkCancel::OnStart() {
    kit::BindClick(btnOK_, this, &MsgBoxOkCancel::OnOkBtn);
    kit::BindClick(btnCancel_, this, &MsgBoxOkCancel::OnCancelBtn);
}

void MsgBoxOkCancel::onShow(const PanelArgs& args) {
    label_->SetText(args.Get<std::string>(0));
    onOkButtonClick_ = args.Get<VoidDelegate>(1);
    onCancelButtonClick_ = args.Get<VoidDelegate>(2);
}

void MsgBoxOkCancel::OnOkBtn() {
    UIManager::hideTopPanel(onOkButtonClick_);
}

void MsgBoxOkCancel::OnCancelBtn() {
    UIManager::hideTopPanel(onCancelButtonClick_);
}

}  // namespace Tavrin
