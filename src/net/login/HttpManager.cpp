/*
 * Keeps a list of running web requests that moves forward only when ProcessMsg is called. Posting
 * builds the whole address at once and appends an entry, so a later change of server does not
 * touch requests already queued. Each poll then hands finished entries to their callbacks and
 * keeps the rest.
 */
#include "net/login/HttpManager.h"

#include "base/FirstUse.h"
#include "core/DebugManager.h"
#include "engine/Log.h"
#include "engine/platform/Settings.h"
#include "net/Replies.h"

namespace Tavrin {
namespace {

using RawState = HttpManager::RawState;

void Answer(const HttpManager::HttpMsg& msg) {
    const engine::WebRequest& request = msg.getData;
    if (request.Failed()) DebugManager::LogError("HttpManager::ProcessMsg: error is " + request.Error());

    if (msg.restApi) {
        const base::Json reply = request.Failed() ? base::Json() : base::Json::Parse(request.Body());
        msg.restCallback(reply ? reply : base::Json::Object({{"code", kCodeFailed}}));
    } else if (request.Failed()) {
        msg.callback(RawState::Failed, 0, "");
    } else {
        msg.callback(RawState::Done, 1, request.Body());
    }
}

}  // namespace

HttpManager& HttpManager::GetInstance() {
    return base::FirstUse<HttpManager>();
}

void HttpManager::SelectLocalServer() {
    serverUrl_ = engine::Settings::Get("localLoginServer");
}

void HttpManager::SelectExternalServer() {
    serverUrl_ = engine::Settings::Get("externalLoginServer");
}

void HttpManager::PostMessage(const std::string& cmd, const Form& post, RestCallback cbFunction) {
    PostMessageWithUrl(serverUrl_ + cmd, post, std::move(cbFunction));
}

void HttpManager::PostMessageWithUrl(const std::string& url, const Form& post, RestCallback cbFunction) {
    engine::WebForm form;
    for (const auto& [name, value] : post) form.AddField(name, value);
    Queue({.getData = engine::WebRequest::Post(url, std::move(form)), .restCallback = std::move(cbFunction)});
}

// The requests are taken out of the queue for the poll, so a callback can neither meet nor repeat its own.
void HttpManager::ProcessMsg() {
    std::list<HttpMsg> polled = std::exchange(msgList_, {});
    // IsDone is read once, ahead of the callback, and that one value decides both the answer and
    // the removal. A request that finishes while its progress is being reported therefore stays
    // for the next poll instead of vanishing unanswered.
    polled.remove_if([](HttpMsg& msg) {
        const bool done = msg.getData.IsDone();
        engine::Guard([&] {
            if (done) return Answer(msg);
            if (!msg.restApi) msg.callback(RawState::Running, msg.getData.DownloadProgress(), "");
        });
        return done;
    });
    // The unfinished go in front of what callbacks queued meanwhile: with A still running and B
    // just posted, the list is A, B.
    msgList_.splice(msgList_.begin(), polled);
}

}  // namespace Tavrin
