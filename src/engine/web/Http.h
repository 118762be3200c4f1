#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/EnumNames.h"
#include "engine/web/WebForm.h"

namespace engine {

struct HttpRequest {
    static constexpr int kDefaultSeconds = 600;

    std::string url;
    std::optional<WebForm> form;  // A post when set, otherwise a GET.
    std::vector<std::pair<std::string, std::string>> headers;
    // The whole exchange, redirects included, fails as unanswered when it takes longer.
    double timeLimitSeconds = kDefaultSeconds;
    // Follows redirects only within the scheme, host and port of the address.
    bool staysOnServer = false;
};

// What is wrong with an answer that came but cannot be used, for a caller that tells it in its own words.
// The detail is the status, the limit that was passed or where a redirect led. The last five are why no
// answer came at all: not trusted is a server whose certificate could not be verified, no secure connection
// a handshake that failed for another reason.
BASE_ENUM(HttpFault, none, status, cutShort, tooLarge, headTooLarge, redirectLoop, redirectNotSecure,
          redirectNotWeb, redirectElsewhere, other, timedOut, noConnection, notTrusted, noSecureConnection,
          connectionLost);

// A status of 0 means that the server was never reached, or did not answer in time. An error with another
// status is a server that answered, but with something that cannot be used.
struct HttpReply {
    static constexpr int kOk = 200;

    int status = kOk;
    std::string body;
    std::string error;  // Why there is no usable answer.
    HttpFault fault = HttpFault::none;
    std::string faultDetail;

    static HttpReply Ok(std::string body) { return {kOk, std::move(body), {}}; }
    static HttpReply Failure(std::string error, HttpFault fault = HttpFault::connectionLost) {
        return {0, {}, std::move(error), fault};
    }
};

// One request on its way, over whatever carries it.
class Transfer {
public:
    virtual ~Transfer() = default;

    // Does what can be done without blocking, and gives the reply once there is one.
    virtual std::optional<HttpReply> Advance() = 0;

    virtual float UploadProgress() const { return 0; }
    virtual float DownloadProgress() const { return 0; }
};

}  // namespace engine
