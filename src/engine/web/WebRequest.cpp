/*
 * Chooses who answers a request, then hands the answer over by polling. Start tries a local file
 * first, then the functions registered through Serve, and leaves the rest to curl; the first two
 * have their whole reply before the constructor returns. IsDone drives the chosen Transfer and,
 * once it yields a reply, stores it in reply_ and drops the transfer. A null transfer_ is thus
 * what marks a finished request.
 */
#include "engine/web/WebRequest.h"

#include <fmt/format.h>

#include <string_view>
#include <utility>
#include <vector>

#include "base/Files.h"
#include "base/FirstUse.h"
#include "engine/web/CurlTransfer.h"

namespace engine {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr int kFirstErrorStatus = 400;

struct Route {
    std::string urlPrefix;
    WebRequest::Service service;
};

// Newest first.
std::vector<Route>& Routes() {
    return base::FirstUse<std::vector<Route>>();
}

// A request that this process answers itself, at the moment it is made.
class LocalTransfer final : public Transfer {
public:
    explicit LocalTransfer(HttpReply reply) : reply_(std::move(reply)) {}

    // The reply is moved out, so it can be had once; IsDone drops the transfer right after.
    std::optional<HttpReply> Advance() override { return std::move(reply_); }

private:
    HttpReply reply_;
};

// The path is taken as written, since callers put a plain path after the scheme.
HttpReply ReadLocalFile(const std::string& url) {
    std::string error;
    std::optional<std::string> bytes = base::ReadFile(url.substr(kFileScheme.size()), &error);
    return bytes ? HttpReply::Ok(std::move(*bytes)) : HttpReply::Failure(fmt::format("{}: {}", url, error));
}

std::unique_ptr<Transfer> Start(const HttpRequest& request) {
    if (request.url.starts_with(kFileScheme))
        return std::make_unique<LocalTransfer>(ReadLocalFile(request.url));
    for (const Route& route : Routes()) {
        if (request.url.starts_with(route.urlPrefix))
            return std::make_unique<LocalTransfer>(route.service(request));
    }
    return StartCurlTransfer(request);
}

}  // namespace

WebRequest::WebRequest(HttpRequest request) : url_(request.url), transfer_(Start(request)) {}

WebRequest WebRequest::Get(std::string url) {
    return WebRequest({.url = std::move(url)});
}

WebRequest WebRequest::Post(std::string url, WebForm form) {
    return WebRequest({.url = std::move(url), .form = std::move(form)});
}

bool WebRequest::IsDone() {
    if (!transfer_) return true;
    if (!std::exchange(polled_, true)) return false;
    std::optional<HttpReply> reply = transfer_->Advance();
    if (!reply) return false;
    reply_ = std::move(*reply);
    // An error status becomes an ordinary failure here: 404 gives the error "HTTP error 404" and
    // the detail "404". An error that the transfer itself reported is kept.
    if (reply_.status >= kFirstErrorStatus && !Failed()) {
        reply_.error = fmt::format("HTTP error {}", reply_.status);
        reply_.fault = HttpFault::status;
        reply_.faultDetail = std::to_string(reply_.status);
    }
    // A failure that has a status but no named fault gets the general one. With status 0 the fault
    // stays as the transfer left it.
    if (Failed() && reply_.status != 0 && reply_.fault == HttpFault::none) reply_.fault = HttpFault::other;
    transfer_.reset();
    return true;
}

float WebRequest::UploadProgress() const {
    return transfer_ ? transfer_->UploadProgress() : 1;
}

float WebRequest::DownloadProgress() const {
    return transfer_ ? transfer_->DownloadProgress() : 1;
}

void WebRequest::Serve(std::string urlPrefix, Service service) {
    Routes().insert(Routes().begin(), {std::move(urlPrefix), std::move(service)});
}

bool WebRequest::AnyOnNetwork() {
    return RunningCurlTransfers() > 0;
}

}  // namespace engine
