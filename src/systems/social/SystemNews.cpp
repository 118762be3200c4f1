/*
 * Fetches the login news over HTTP and keeps a queue of marquee lines, announcing its changes by
 * broadcast.
 */
#include "systems/social/SystemNews.h"

#include <algorithm>

#include "core/DebugManager.h"
#include "core/Messenger.h"
#include "net/Replies.h"
#include "net/login/HttpManager.h"

namespace Tavrin {

// There is one callback slot: a second request before the reply replaces the first caller's
// callback.
void SystemNews::ReqLoginNews(Callback<int> callback) {
    callbackIntLogin_ = std::move(callback);
    HttpManager::GetInstance().PostMessage("news", {{"get", "news"}}, {this, &SystemNews::OnReqLoginNews});
}

void SystemNews::OnReqLoginNews(const base::Json& reply) {
    DebugManager::Log("SystemNews::OnReqNews: Url is news. Result is " + TextForLog(reply));
    // Stored first, so that the callback can already read it.
    result_ = reply;
    callbackIntLogin_(CodeOf(reply));
}

void SystemNews::AddMarquee(std::string text) {
    marqueeList_.push_back(std::move(text));
    OnMarqueeChanged();
}

// Removes the first equal line only, and broadcasts even when none matches.
void SystemNews::RemoveMarquee(const std::string& text) {
    if (text.empty()) return;
    const auto line = std::ranges::find(marqueeList_, text);
    if (line != marqueeList_.end()) marqueeList_.erase(line);
    OnMarqueeChanged();
}

std::string SystemNews::PopMarquee() {
    // An empty queue gives an empty string and no broadcast.
    if (marqueeList_.empty()) return {};
    std::string oldest = std::move(marqueeList_.front());
    marqueeList_.pop_front();
    OnMarqueeChanged();
    return oldest;
}

void SystemNews::OnMarqueeChanged() {
    Messenger::Broadcast(Messenger::eEvent::Marquee);
}

}  // namespace Tavrin
