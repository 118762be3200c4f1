// The requests that claim and buy.
#include "net/game/GameClient.h"
#include "net/game/ReplyStep.h"
#include "net/route/RouteSocketClient.h"
#include "player/model/PlayerLocal.h"
#include "systems/economy/SystemDivine.h"
#include "systems/economy/SystemEnergy.h"
#include "systems/economy/SystemStore.h"
#include "systems/economy/SystemVip.h"
#include "systems/rewards/SystemActivity.h"
#include "systems/rewards/SystemDaily.h"
#include "systems/rewards/SystemSignIn.h"

namespace Tavrin {

using base::Json;

// Gifts, tasks and activities

bool GameClient::ReqGetLoginGift() {
    // The reply is dropped, so neither the caller nor a game system learns from it whether the
    // gift was granted.
    return Request("area.loginGiftHandler.getGift", {}, Ignored());
}

bool GameClient::ReqGetAward(int achievementId) {
    return Request("area.achieveHandler.award", {{"achievementId", achievementId}, {"uid", userId_}},
                   Ignored());
}

bool GameClient::ReqCompleteAchievement(int achievementId, int param) {
    return Request("area.achieveHandler.complete",
                   {{"achievementId", achievementId}, {"param", param}, {"uid", userId_}}, Ignored());
}

bool GameClient::ReqSingin() {
    // With no LoggedAs, a successful sign-in leaves no line from the step; a refusal is still
    // logged by RouteSocketCallback::Fire.
    return Request("area.signinHandler.sign", {}, OnSuccess<&SystemSignIn::OnSignin>());
}

bool GameClient::ReqActivityJoin(const std::string& activityId) {
    return Request("area.activityHandler.join", {{"id", activityId}},
                   OnSuccess<&SystemActivity::OnResActivityJoin>());
}

bool GameClient::ReqActivityAward(const std::string& activityId, const std::string& value) {
    return Request("area.activityHandler.award", {{"id", activityId}, {"val", value}},
                   OnSuccess<&SystemActivity::OnResActivityAward>());
}

bool GameClient::ReqActivityRebate(const std::string& activityId) {
    return Request("area.activityHandler.rebate", {{"id", activityId}},
                   OnSuccess<&SystemActivity::OnResActivityRebate>());
}

bool GameClient::ReqActivityJoinCount(const std::string& activityId) {
    // The id goes out twice: as "id", and under the key that RouteSocketClient defines as
    // kEchoedKey. ReqFriendDetail does the same with its uid. Keep both entries equal.
    return Request("area.activityHandler.joinCount",
                   {{"id", activityId}, {RouteSocketClient::kEchoedKey, activityId}},
                   OnSuccess<&SystemActivity::OnResJoinCount>());
}

bool GameClient::ReqActivityRefresh() {
    return Request("area.activityHandler.processRefresh", {},
                   OnSuccess<&SystemActivity::OnResActivityRefresh>().LoggedAs("OnResActivityRefresh"));
}

bool GameClient::ReqDivineDraw(const std::string& type, const std::string& operation) {
    // Code 200 runs OnResDivineDraw alone. A refusal, say code 500, is queued twice: the first
    // event is logged as an error by Fire and does not reach OnResDivineDraw, the second runs
    // OnDivineDrawRefused. SystemDivine therefore hears of either outcome, once.
    return Request(
        "area.divineHandler.draw", {{"type", type}, {"opr", operation}},
        OnSuccess<&SystemDivine::OnResDivineDraw>().Otherwise(Always<&SystemDivine::OnDivineDrawRefused>()));
}

bool GameClient::ReqDivineInfo() {
    return Request("area.divineHandler.getInfo", {}, OnSuccess<&SystemDivine::OnResDivineInfo>());
}

bool GameClient::ReqGetVipBonus(int level) {
    return Request("area.vipHandler.getVipBonus", {{"level", level}},
                   OnSuccess<&SystemVip::OnReqGetVipBonus>().LoggedAs("OnReqGetVipBonus"));
}

bool GameClient::ReqDailyAward(const std::string& sDailyId) {
    // The step has no target, so the reply is logged and no handler runs, whatever its code.
    return Request("area.dailyHandler.award", {{"dailyId", sDailyId}}, OnlyLoggedAs("OnReqDailyAward"));
}

bool GameClient::ReqDailyRefresh() {
    // LoggedAs comes last and applies to the combined step, so a reply is logged once even when it
    // is refused. Otherwise copies just the target of its argument; a log prefix set on the inner
    // step would be lost.
    return Request("area.dailyHandler.processRefresh", {},
                   OnSuccess<&SystemDaily::OnReqDailyRefresh>()
                       .Otherwise(Always<&SystemDaily::OnDailyRefreshRefused>())
                       .LoggedAs("OnReqDailyRefresh"));
}

bool GameClient::ReqNotifyParamUpdate(const std::string& paramType) {
    // Notify is given a whole Json object, where Request takes the bare list of members.
    return Notify("area.dailyHandler.notifyParamUpdate", Json::Object({{"paramType", paramType}}));
}

// Energy, gold and stores

bool GameClient::ReqBuyEnergy() {
    // Always also hands refusals to OnBuyEnergy, and Fire then logs no error for them. The handler
    // has to check the code before it changes anything. The two energy requests below work alike.
    return Request("area.energyHandler.buyEnergy", {},
                   Always<&SystemEnergy::OnBuyEnergy>().LoggedAs("OnReqBuyEnergy"));
}

bool GameClient::ReqReviveEnergy() {
    return Request("area.energyHandler.reviveEnergy", {},
                   Always<&SystemEnergy::OnReviveEnergy>().LoggedAs("OnReqReviveEnergy"));
}

bool GameClient::ReqResetBuyEnergy() {
    return Request("area.energyHandler.resetBuyEnergy", {},
                   Always<&SystemEnergy::OnResetBuyEnergy>().LoggedAs("OnReqResetBuyEnergy"));
}

bool GameClient::ReqRefreshStore(const std::string& storeType) {
    return Request("area.storeHandler.refreshStore", {{"storeType", storeType}},
                   OnSuccess<&SystemStore::OnRefreshStore>().LoggedAs("OnReqRefreshStore"));
}

bool GameClient::ReqBuyGoods(const std::string& storeType, int goodsId, int slotId) {
    // Both numbers are sent as text: goods 12 in slot 3 leave as "12" and "3". ReqGetVipBonus, by
    // contrast, sends its level as a number.
    return Request(
        "area.storeHandler.buyGoods",
        {{"storeType", storeType}, {"goodsId", std::to_string(goodsId)}, {"slotId", std::to_string(slotId)}},
        OnSuccess<&SystemStore::OnBuyGoods>().LoggedAs("OnReqBuyGoods"));
}

bool GameClient::ReqBuyGold() {
    return Request("area.goldFingerHandler.buyGold", {}, Ignored());
}

bool GameClient::ReqResetGoldFinger() {
    return Request("area.goldFingerHandler.resetBuyTimes", {}, Ignored());
}

bool GameClient::ReqGetStoreInfo() {
    // The hero level is read while the arguments are built, before Request runs. The local player
    // must therefore be usable even when the request cannot be sent, and a later level change does
    // not affect this request.
    return Request("misc.storeRefreshHandler.getAllStoreInfo",
                   {{"level", GameManager::LocalPlayer().GetHeroLevel()}},
                   OnSuccess<&SystemStore::OnGetStoreInfo>().LoggedAs("OnReqGetStoreInfo"));
}

}  // namespace Tavrin
