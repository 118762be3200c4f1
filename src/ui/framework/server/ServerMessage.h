#pragma once

#include <deque>
#include <string>

#include "engine/scene/Behaviour.h"

namespace kit {
class Label;
class Sprite;
}  // namespace kit

namespace Tavrin {

// The banner for a message of the server: it unrolls, shows the text and fades.
class ServerMessage : public engine::Behaviour {
public:
    // Loaded at first use. Null while there is no UIManager.
    static engine::Ref<ServerMessage> inst();
    static void show(const std::string& msg);
    static void hide();

    void Describe(engine::Fields& fields) override;

protected:
    void OnUpdate() override;

private:
    void Present(const std::string& msg);
    void Unroll(float seconds);
    void Conceal() { Node().SetActive(false); }

    engine::Ref<kit::Label> label_;
    engine::Ref<kit::Sprite> sprBg_;
    float timer_ = 0;
};

// Receives the server's message pushes, and gives the banner one every five seconds.
class ServerMessageListener : public engine::Behaviour {
protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void c_pushMessage(std::string text) { messages_.push_back(std::move(text)); }
    void checkQueue();

    std::deque<std::string> messages_;
};

}  // namespace Tavrin
