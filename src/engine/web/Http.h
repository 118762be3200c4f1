#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/web/WebForm.h"

namespace engine {

struct HttpRequest {
    std::string url;
    std::optional<WebForm> form;  // A post when set, otherwise a GET.
    std::vector<std::pair<std::string, std::string>> headers;
};

struct HttpReply {
    static constexpr int kOk = 200;

    int status = kOk;
    std::string body;
    std::string error;  // Why there is no answer.

    static HttpReply Ok(std::string body) { return {kOk, std::move(body), {}}; }
    static HttpReply Failure(std::string error) { return {0, {}, std::move(error)}; }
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
