#include "ui/framework/ClientMessage.h"

#include "base/FirstUse.h"
#include "engine/resources/Fields.h"
#include "kit/tween/PropertyTweens.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/Panel.h"
#include "ui/framework/UIManager.h"

namespace Tavrin {
namespace {

constexpr float kFadeSeconds = 0.5f;

engine::Ref<ClientMessage>& Live() {
    return base::FirstUse<engine::Ref<ClientMessage>>();
}

}  // namespace

ENGINE_COMPONENT(ClientMessage);

engine::Ref<ClientMessage> ClientMessage::inst() {
    if (!Live() && UIManager::instance()) {
        if (const auto loaded = UIManager::instance()->loadPanel("UI/Common/ClientMessage"))
            loaded->SetActive(false);
    }
    return Live();
}

void ClientMessage::show(const std::string& msg, float timeOut, bool fadeOut) {
    if (const auto toast = inst()) toast->Present(msg, timeOut, fadeOut);
}

void ClientMessage::hide() {
    if (const auto toast = inst()) toast->_hide();
}

void ClientMessage::Describe(engine::Fields& fields) {
    fields("label", label_);
}

void ClientMessage::OnWake() {
    Live() = this;
    for (const auto& tween : Node().GetComponents<kit::Tween>()) tween->SetEnabled(false);
}

void ClientMessage::Present(const std::string& msg, float timeOut, bool fadeOut) {
    Node().SetActive(true);
    label_->SetText(msg);
    GetComponent<kit::Panel>()->SetAlpha(1);
    const auto fade = GetComponent<kit::TweenAlpha>();
    fade->delay = timeOut - kFadeSeconds;
    fadeOut ? fade->Restart() : fade->SetEnabled(false);
    GetComponent<kit::TweenPosition>()->Restart();
    CancelInvoke(&ClientMessage::_hide);
    Invoke(&ClientMessage::_hide, timeOut);
}

void ClientMessage::_hide() {
    Node().SetActive(false);
}

}  // namespace Tavrin
