#pragma once

#include <source_location>
#include <tuple>

#include "core/GameManager.h"
#include "net/game/RouteSocketCallback.h"

namespace Tavrin {

// What the socket thread does with a reply or push: it may log it, and may queue it for a handler on the main
// thread. An empty step ignores it.
//
//     OnSuccess<&SystemMail::OnGetAttachment>().LoggedAs("OnReqGetAttachment")
struct ReplyStep {
    // "GameClient::<step><separator><reply>", at the info level.
    ReplyStep LoggedAs(std::string_view step, std::string_view separator = ": Result is ") const;
    // Also logs this and the reply as an error, when the code is not 200.
    ReplyStep FailureLoggedAs(std::string prefix) const;
    // Also hands a reply whose code is not 200 to the handler of the other step.
    ReplyStep Otherwise(const ReplyStep& refused) const;

    // The step as a handler of a RouteSocketClient.
    std::function<void(const base::Json&)> Into(std::shared_ptr<RouteSocketCallback> queue) const;

    UICallbackEvent::Callback target{};
    bool selfHandleError = false;
    UICallbackEvent::Callback refusalTarget{};
    std::string logPrefix{};
    std::string failurePrefix{};
};

namespace detail {

inline constexpr std::tuple kReplyTargets{
    &GameManager::ActivitySys, &GameManager::BossSys,   &GameManager::ChatSys,   &GameManager::DailySys,
    &GameManager::DivineSys,   &GameManager::EnergySys, &GameManager::FriendSys, &GameManager::ItemBagSys,
    &GameManager::LevelSys,    &GameManager::LockSys,   &GameManager::LoginSys,  &GameManager::LocalPlayer,
    &GameManager::MailSys,     &GameManager::NewsSys,   &GameManager::OnlineSys, &GameManager::PVESys,
    &GameManager::pvpSys,      &GameManager::RankSys,   &GameManager::RuneSys,   &GameManager::SetUpSys,
    &GameManager::SignInSys,   &GameManager::SkillSys,  &GameManager::SpiritSys, &GameManager::StoreSys,
    &GameManager::SyncSys,     &GameManager::TotemSys,  &GameManager::VipSys};

template <class Method, class System>
System& SystemOf(Method System::*) {
    return std::get<System& (*)()>(kReplyTargets)();
}

// "OnGetMail", from the compiler's name for Always<&SystemMail::OnGetMail>.
std::string HandlerName(std::string_view instantiation);

}  // namespace detail

// Hands every reply to that member of its game system, which looks at the code itself.
template <auto Handler>
ReplyStep Always() {
    return {.target = {detail::HandlerName(std::source_location::current().function_name()),
                       [](const base::Json& reply) { (detail::SystemOf(Handler).*Handler)(reply); }},
            .selfHandleError = true};
}

// Hands over a reply with code 200; any other is logged as an error.
template <auto Handler>
ReplyStep OnSuccess() {
    return {.target = Always<Handler>().target};
}

inline ReplyStep Ignored() {
    return {};
}

inline ReplyStep OnlyLoggedAs(std::string_view step) {
    return Ignored().LoggedAs(step);
}

}  // namespace Tavrin
