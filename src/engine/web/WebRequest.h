#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/web/Http.h"

namespace engine {

// An http, https or file request. It never blocks: it advances when it is polled, and is abandoned when it
// is destroyed. Certificates are verified, against the setting "caFile" when that is set.
//
//     WebRequest request = WebRequest::Get(url);
//     while (!request.IsDone()) co_await NextFrame();
class WebRequest {
public:
    using Service = std::function<HttpReply(const HttpRequest&)>;

    explicit WebRequest(HttpRequest request);
    static WebRequest Get(std::string url);
    static WebRequest Post(std::string url, WebForm form);

    // The first poll is always false, so that even an answer at hand does not come in the caller's frame.
    bool IsDone();

    const std::string& Url() const { return url_; }
    float UploadProgress() const;
    float DownloadProgress() const;

    // These are empty until the request is done. A status of 400 or above is an error.
    bool Failed() const { return !reply_.error.empty(); }
    const std::string& Error() const { return reply_.error; }
    int Status() const { return reply_.status; }
    const std::string& Body() const { return reply_.body; }
    // For an answer that came but cannot be used: what is wrong with it.
    HttpFault Fault() const { return reply_.fault; }
    const std::string& FaultDetail() const { return reply_.faultDetail; }

    // From now on a function of this process answers every address that begins with the prefix. The latest
    // service that matches wins; an empty prefix matches all but file addresses.
    static void Serve(std::string urlPrefix, Service service);

    // Whether any request is waiting for a real peer, which virtual time cannot hurry.
    static bool AnyOnNetwork();

private:
    std::string url_;
    std::unique_ptr<Transfer> transfer_;  // None once done.
    HttpReply reply_{.status = 0};
    bool polled_ = false;
};

}  // namespace engine
