/*
 * Queues the server's text pushes and shows them one at a time on a shared banner. The listener
 * registers its handlers with the connections, and its repeating checkQueue passes the oldest text
 * to ServerMessage::show, which loads the banner through inst when needed. Present then restarts
 * the unrolling, the fade and the timed hiding together, while OnUpdate advances the unrolling.
 */
#include "ui/framework/server/ServerMessage.h"

#include "base/FirstUse.h"
#include "engine/resources/Fields.h"
#include "engine/time/Time.h"
#include "kit/tween/PropertyTweens.h"
#include "kit/widgets/Label.h"
#include "kit/widgets/Panel.h"
#include "kit/widgets/Sprite.h"
#include "net/rpc/rpc.h"
#include "ui/framework/MsgBox.h"
#include "ui/framework/UIManager.h"

namespace Tavrin {

namespace {

constexpr float SlideTime = 0.2f;
constexpr float kSecondsPerMessage = 5;

// Known to the connection, so that the server may send them, but without effect.
template <class... Args>
void Accept(rpc& connection, const std::string& push) {
    connection.regist(push, base::Delegate<void(Args...)>([](Args...) {}));
}

}  // namespace

ENGINE_COMPONENT(ServerMessage);
ENGINE_COMPONENT(ServerMessageListener);

engine::Ref<ServerMessage> ServerMessage::inst() {
    auto& live = base::FirstUse<engine::Ref<ServerMessage>>();
    if (!live && UIManager::instance()) {
        const auto loaded = UIManager::instance()->loadPanel("UI/Common/ServerMessage");
        live = loaded ? loaded->GetComponent<ServerMessage>() : nullptr;
        // A freshly loaded banner stays hidden until Present has a text for it.
        if (live) live->Conceal();
    }
    return live;
}

void ServerMessage::show(const std::string& msg) {
    // Without a UIManager, or if loading fails, the message is dropped.
    if (const auto banner = inst()) banner->Present(msg);
}

void ServerMessage::hide() {
    if (const auto banner = inst()) banner->Conceal();
}

void ServerMessage::Describe(engine::Fields& fields) {
    fields("label", label_);
    fields("sprBg", sprBg_);
}

void ServerMessage::Present(const std::string& msg) {
    Node().SetActive(true);
    label_->SetText(msg);
    Unroll(0);
    // An earlier fade may have left the panel transparent.
    GetComponent<kit::Panel>()->SetAlpha(1);
    const auto fade = GetComponent<kit::TweenAlpha>();
    fade->Restart();
    // The hiding still pending from an earlier message would cut this one short. With a delay of 3
    // and a duration of 1, a message shown at second 3 would vanish at second 4.
    CancelInvoke(&ServerMessage::Conceal);
    Invoke(&ServerMessage::Conceal, fade->delay + fade->duration);
}

void ServerMessage::OnUpdate() {
    if (timer_ < SlideTime) Unroll(timer_ + engine::Time::Delta());
}

void ServerMessage::Unroll(float seconds) {
    // The clamp makes the last step land exactly on SlideTime, which the equality test below
    // relies on to show the label. At 0.05 seconds a quarter of the background is filled.
    timer_ = std::min(seconds, SlideTime);
    sprBg_->SetFillAmount(timer_ / SlideTime);
    label_->Node().SetActive(timer_ == SlideTime);
}

void ServerMessageListener::OnStart() {
    rpc& game = rpc::Instance();
    game.regist("c_pushMessage", base::Delegate(this, &ServerMessageListener::c_pushMessage));
    game.regist("c_popMessage", base::Delegate<void(std::string)>(this, &MsgBox::show));
    Accept<std::string, int>(game, "c_pushCardMessage");
    Accept<std::string, int>(game, "c_popItem");
    Accept<>(game, "c_onLvUp");
    Accept<std::string>(game, "c_showNotice");
    Accept<std::string>(rpc::LoginInstance(), "c_showNotice");
    InvokeRepeating(&ServerMessageListener::checkQueue, 0, kSecondsPerMessage);
}

void ServerMessageListener::OnDestroy() {
    for (const char* push : {"c_pushMessage", "c_pushCardMessage", "c_showNotice"})
        rpc::Instance().unregist(push);
    rpc::LoginInstance().unregist("c_showNotice");
}

void ServerMessageListener::checkQueue() {
    if (messages_.empty()) return;
    // show gets a reference to the front element, so the element is removed only afterwards.
    ServerMessage::show(messages_.front());
    messages_.pop_front();
}

}  // namespace Tavrin
