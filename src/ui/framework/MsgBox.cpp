#include "ui/framework/MsgBox.h"

#include "engine/input/Input.h"
#include "engine/resources/Fields.h"
#include "kit/tween/PropertyTweens.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/Panel.h"
#include "ui/framework/MsgBoxOK.h"
#include "ui/framework/UIManager.h"

namespace Tavrin {
namespace {

void ShowFading(const engine::Component& box, kit::Label& label, const std::string& msg) {
    label.SetText(msg);
    box.GetComponent<kit::Panel>()->SetAlpha(1);
    box.GetComponent<kit::TweenAlpha>()->Restart();
}

}  // namespace

ENGINE_COMPONENT(MsgBox);
ENGINE_COMPONENT(MsgBoxInBattle);

void MsgBox::show(const std::string& msg) {
    MsgBoxOK::show(msg);
}

void MsgBox::Describe(engine::Fields& fields) {
    fields("label", label_);
    fields.Method("CloseWnd", this, &MsgBox::CloseWnd);
}

void MsgBox::onShow(const PanelArgs& args) {
    ShowFading(*this, *label_, args.Get<std::string>(0));
}

// By name rather than from the top, since another panel may have opened while this one faded.
void MsgBox::CloseWnd() {
    UIManager::closePanel(PanelDef::MsgBox);
}

void MsgBoxInBattle::Describe(engine::Fields& fields) {
    fields("label", label_);
    fields.Method("CloseWnd", this, &MsgBoxInBattle::CloseWnd);
}

void MsgBoxInBattle::init(const std::string& msg) {
    ShowFading(*this, *label_, msg);
}

void MsgBoxInBattle::OnUpdate() {
    if (engine::Input::MouseWentDown()) CloseWnd();
}

void MsgBoxInBattle::CloseWnd() {
    engine::Destroy(&Node());
}

}  // namespace Tavrin
