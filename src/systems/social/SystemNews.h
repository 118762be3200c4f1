#pragma once

#include <deque>
#include <string>

#include "base/Json.h"
#include "core/Callback.h"
#include "systems/SystemBase.h"

namespace Tavrin {

// The login server's news, and the marquee: a queue of scrolling lines. Each change of the queue broadcasts
// `Marquee`.
class SystemNews : public SystemBase {
public:
    // The callback replaces the last one, and gets the reply's code.
    void ReqLoginNews(Callback<int> callback);
    void OnReqLoginNews(const base::Json& reply);
    const base::Json& Result() const { return result_; }

    void AddMarquee(std::string text);
    // The first equal line.
    void RemoveMarquee(const std::string& text);
    // The oldest line; empty when there is none.
    std::string PopMarquee();
    int GetMarqueeCount() const { return static_cast<int>(marqueeList_.size()); }
    // The game has no use for this push.
    void AddNewMessage(const base::Json&) {}

private:
    static void OnMarqueeChanged();

    Callback<int> callbackIntLogin_;
    base::Json result_;
    std::deque<std::string> marqueeList_;
};

}  // namespace Tavrin
