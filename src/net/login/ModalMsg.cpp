/*
 * Shows messages through MsgBox and hides the box that was registered; showing registers nothing,
 * and hiding without a registered box does nothing.
 */
#include "net/login/ModalMsg.h"

#include "base/FirstUse.h"
#include "engine/resources/Fields.h"
#include "ui/framework/MsgBox.h"

namespace Tavrin {

ENGINE_COMPONENT(ModalMsg);

engine::Ref<ModalMsg>& ModalMsg::registered() {
    return base::FirstUse<engine::Ref<ModalMsg>>();
}

void ModalMsg::showMessage(const std::string& msg) {
    MsgBox::show(msg);
}

void ModalMsg::hideMessage() {
    if (registered()) registered()->Node().SetActive(false);
}

}  // namespace Tavrin
