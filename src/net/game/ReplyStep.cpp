/*
 * Builds descriptions of what to do with a reply, and turns them into socket handlers. Each
 * modifier returns a changed copy, so calls can be chained; Into captures a copy too.
 */
#include "net/game/ReplyStep.h"

#include "base/Text.h"
#include "core/DebugManager.h"
#include "net/Replies.h"

namespace Tavrin {

std::string detail::HandlerName(std::string_view instantiation) {
    // "...SystemMail::OnGetMail]" gives "OnGetMail". Without a colon, npos + 1 wraps to 0 and the
    // whole text is kept.
    return base::TrimEnd(instantiation.substr(instantiation.rfind(':') + 1), "]");
}

ReplyStep ReplyStep::LoggedAs(std::string_view step, std::string_view separator) const {
    ReplyStep logged = *this;
    logged.logPrefix = fmt::format("GameClient::{}{}", step, separator);
    return logged;
}

ReplyStep ReplyStep::FailureLoggedAs(std::string prefix) const {
    ReplyStep logged = *this;
    logged.failurePrefix = std::move(prefix);
    return logged;
}

ReplyStep ReplyStep::Otherwise(const ReplyStep& refused) const {
    ReplyStep both = *this;
    both.refusalTarget = refused.target;
    return both;
}

std::function<void(const base::Json&)> ReplyStep::Into(std::shared_ptr<RouteSocketCallback> queue) const {
    return [step = *this, queue = std::move(queue)](const base::Json& reply) {
        if (!step.logPrefix.empty()) DebugManager::Log(step.logPrefix + TextForLog(reply));
        if (!step.failurePrefix.empty() && CodeOf(reply) != kCodeOk)
            DebugManager::LogError(step.failurePrefix + TextForLog(reply));
        // Queued whatever the code: Fire decides by selfHandleError whether a refusal reaches the
        // target.
        if (step.target.call) queue->Add(UICallbackEvent::Get(step.target, reply, step.selfHandleError));
        if (step.refusalTarget.call && CodeOf(reply) != kCodeOk)
            queue->Add(UICallbackEvent::Get(step.refusalTarget, reply, /*selfHandleErr=*/true));
    };
}

}  // namespace Tavrin
