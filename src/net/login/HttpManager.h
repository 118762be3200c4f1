#pragma once

#include <list>
#include <string>
#include <utility>
#include <vector>

#include "base/Json.h"
#include "core/Callback.h"
#include "engine/web/WebRequest.h"

namespace Tavrin {

// Posts forms to the login server and, when polled, hands each reply to its caller. A request that fails, or
// whose reply is no JSON, is answered with {"code": 400}.
class HttpManager {
public:
    using Form = std::vector<std::pair<std::string, std::string>>;
    using RestCallback = Callback<const base::Json&>;
    enum class RawState { Failed = -1, Running, Done };
    // Called at every poll, with the progress from 0 to 1 and at last with the reply's bytes.
    using RawCallback = Callback<RawState, float, const std::string&>;

    // One queued request: for JSON when `restApi` is set, otherwise for bytes.
    struct HttpMsg {
        bool restApi = true;
        engine::WebRequest getData;
        RestCallback restCallback{};
        RawCallback callback{};
    };

    static HttpManager& GetInstance();
    HttpManager() { SelectLocalServer(); }

    // The settings "localLoginServer" and "externalLoginServer".
    void SelectLocalServer();
    void SelectExternalServer();
    // Ends in "/".
    const std::string& ServerURL() const { return serverUrl_; }
    void SetServerURL(std::string url) { serverUrl_ = std::move(url); }

    void PostMessage(const std::string& cmd, const Form& post, RestCallback cbFunction);
    void PostMessageWithUrl(const std::string& url, const Form& post, RestCallback cbFunction);
    void Queue(HttpMsg msg) { msgList_.push_back(std::move(msg)); }

    // A callback may post; its request waits for the next poll.
    void ProcessMsg();

private:
    std::string serverUrl_;
    std::list<HttpMsg> msgList_;
};

}  // namespace Tavrin
