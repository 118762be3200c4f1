/*
 * Lists, claims and sends gift items over the server's activation code routes. Listing and
 * claiming add the account to the caller's form, post it and report through
 * ActivationCodeCallback. Claiming also grants the items to the local save and then lists again,
 * so the callback hears first of the claim and then of what is left. Sending goes through SendGift
 * for one player or for all.
 */
#include "engine/Log.h"
#include "engine/web/WebRequest.h"
#include "player/account/Activity.h"
#include "player/account/ErrorCode.h"
#include "player/account/TavrinClientManager.h"
#include "player/records/ItemInstInfoBase.h"
#include "ui/framework/ClientMessage.h"

// Items that the server holds for an account.
namespace Tavrin {
namespace {

constexpr const char* kGiftFailure = "fail: GetActivationCodeItem";

void Toast(const std::string& text) {
    ClientMessage::show(text, 1, true);
}

void Grant(const base::Json& gifts) {
    // The whole list runs inside one SaveTransaction, not one for each item.
    SaveTransaction::Run([&] {
        for (const base::Json& gift : gifts.Items()) {
            ItemInstInfoBase::AddItemCount(gift["Name"].Text(), gift["Count"].AsInt(), true);
        }
    });
}

}  // namespace

bool TavrinClientManager::AddGiftFields(engine::WebForm& form) const {
    // On false the form is untouched, and the callers send no request.
    if (!account_ || account_->openid.empty()) return false;
    form.AddField("openid", account_->openid);
    form.AddField("UserID", account_->userID);
    return true;
}

void TavrinClientManager::RequestActivationCodeItem(engine::WebForm form) {
    if (AddGiftFields(form)) StartRoutine(ListGifts(form));
}

void TavrinClientManager::GetActivationCodeItem(engine::WebForm form) {
    if (AddGiftFields(form)) StartRoutine(ClaimGift(form));
}

engine::Routine TavrinClientManager::ListGifts(engine::WebForm form) {
    const base::Json gifts =
        co_await SendDataToServerUsePost(RouteURL("/ActivationCode/RequestActivationCodeItems"), form);
    gifts ? ActivationCodeCallback(gifts) : engine::Log::Info(kGiftFailure);
}

engine::Routine TavrinClientManager::ClaimGift(engine::WebForm form) {
    {
        // The block ends this Activity before the list is asked for again. On failure the
        // co_return leaves the whole coroutine, so nothing is granted and no new list is fetched.
        const Activity claiming(*this);
        const base::Json gifts =
            co_await SendDataToServerUsePost(RouteURL("/ActivationCode/GetActivationCodeItems"), form);
        if (!gifts) co_return engine::Log::Info(kGiftFailure);
        Grant(gifts);
        // The empty reply marks the end of the claim; the list itself follows from ListGifts.
        ActivationCodeCallback(base::Json());
    }
    co_await ListGifts(form);
}

std::string TavrinClientManager::ActivationCodeURL() {
    return RouteURL("/ActivationCode/NewActivationCode");
}
std::string TavrinClientManager::ActivationCodeAllURL() {
    return RouteURL("/ActivationCode/NewActivationCodeAll");
}

void TavrinClientManager::NewActivationCode(std::string url, engine::WebForm form) {
    StartRoutine(SendGift(std::move(url), std::move(form), false));
}

void TavrinClientManager::NewActivationCodeAll(std::string url, engine::WebForm form) {
    StartRoutine(SendGift(std::move(url), std::move(form), true));
}

engine::Routine TavrinClientManager::SendGift(std::string url, engine::WebForm form, bool toAll) {
    const engine::WebRequest request = co_await Post(url, form);
    if (request.Failed()) {
        // Only a failed send to a single player shows a toast; a failed send to all is just
        // logged.
        toAll ? engine::Log::Info("fail: NewActivationCodeAll") : Toast("操作失败！");
        co_return engine::Log::Info(request.Error());
    }
    const base::Json reply = base::Json::Parse(request.Body());
    engine::Log::Info(reply.ToString());
    // A refused send ends here with the reply in the log and no toast. A reply without a readable
    // code ends here too, as an empty optional is unequal to ok.
    if (ReplyCode(reply) != static_cast<int>(ErrorCode::ok)) co_return;
    Toast(toAll ? "对所有玩家发送-操作成功！" : "对单个玩家发送-操作成功！");
    engine::Log::Info(toAll ? "NewActivationCodeAll Sucess!!!" : "NewActivationCode Sucess!!!");
}

}  // namespace Tavrin
