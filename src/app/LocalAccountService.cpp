#include "app/LocalAccountService.h"

#include "base/Json.h"
#include "engine/platform/Settings.h"
#include "engine/time/Clock.h"
#include "engine/web/WebRequest.h"
#include "player/account/ErrorCode.h"

namespace Tavrin {
namespace {

using base::Json;

// The login screen offers the guest button only to an app that is newer than its server.
constexpr const char* kVersion = "0.0";
// Its text, "UI.error.501", says that the feature needs an account server.
constexpr int kNeedsAServer = 501;

engine::HttpReply Success(const Json& data) {
    return engine::HttpReply::Ok(
        Json::Object({{"code", static_cast<int>(ErrorCode::ok)}, {"data", data}}).ToString());
}

engine::HttpReply SignIn(const engine::HttpRequest& request) {
    const std::string openid = request.form ? request.form->Find("openid").value_or("") : "";
    return Success(Json::Object({{"openid", openid}, {"userID", openid}}));
}

}  // namespace

void LocalAccountService::InstallIfNeeded() {
    // With no server before them, the client's addresses are bare routes.
    if (engine::Settings::Get("accountServer").empty()) engine::WebRequest::Serve("/", Answer);
}

engine::HttpReply LocalAccountService::Answer(const engine::HttpRequest& request) {
    const std::string& route = request.url;
    if (route == "/version") return Success(Json::Object({{"version", kVersion}}));
    if (route == "/auth/verify") return SignIn(request);
    if (route == "/epoch") {
        return Success(Json::Object(
            {{"utcOffset", static_cast<int>(engine::Clock::StandardUtcOffset().TotalMinutes())}}));
    }
    if (route == "/save/guideId" || route == "/auth/delete") return Success(Json::Object());
    if (route == "/ActivationCode/RequestActivationCodeItems" ||
        route == "/ActivationCode/GetActivationCodeItems") {
        return Success(Json::Array());
    }
    return engine::HttpReply::Ok(Json::Object({{"code", kNeedsAServer}}).ToString());
}

}  // namespace Tavrin
