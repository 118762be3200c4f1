// The requests that concern other players.
#include "engine/Log.h"
#include "net/game/GameClient.h"
#include "net/game/ReplyStep.h"
#include "net/route/RouteSocketClient.h"
#include "player/model/PlayerLocal.h"
#include "systems/combat/SystemWorldBoss.h"
#include "systems/profile/SystemSetUp.h"
#include "systems/social/SystemChat.h"
#include "systems/social/SystemFriend.h"
#include "systems/social/SystemMail.h"
#include "systems/social/SystemRank.h"

namespace Tavrin {

using base::Json;

// Profile, mail and chat

bool GameClient::ReqGetMail() {
    return Request("area.mailHandler.getMail", {}, Always<&SystemMail::OnGetMail>().LoggedAs("OnReqGetMail"));
}

bool GameClient::ReqReadMail(const std::string& mailId) {
    // No step follows, so SystemMail is not told whether the mail was marked. ReqDeleteMail works
    // the same way.
    return Notify("area.mailHandler.readMail", Json::Object({{"mailId", mailId}}));
}

bool GameClient::ReqDeleteMail(const std::string& mailId) {
    return Notify("area.mailHandler.deleteMail", Json::Object({{"mailId", mailId}}));
}

bool GameClient::ReqGetAttachment(const std::string& mailId) {
    // OnGetAttachment runs for code 200 alone, so it may take the attachment as granted. A refusal
    // shows up in the log and not in SystemMail.
    return Request("area.mailHandler.getAttachment", {{"mailId", mailId}},
                   OnSuccess<&SystemMail::OnGetAttachment>().LoggedAs("OnReqGetAttachment"));
}

bool GameClient::ReqChangeNickName(const std::string& nickName) {
    // Refusals reach OnReqChangeNickName as well, so it must not take a reply as proof that the
    // name was changed. The icon requests below follow the same rule.
    return Request("area.setUpHandler.changeNickName", {{"nickName", nickName}},
                   Always<&SystemSetUp::OnReqChangeNickName>());
}

bool GameClient::ReqChangeHeadIcon(const std::string& headIcon) {
    return Request("area.setUpHandler.changeHeadIcon", {{"iconName", headIcon}},
                   Always<&SystemSetUp::OnReqChangeHeadIcon>());
}

bool GameClient::ReqChangeFrameIcon(const std::string& frameIcon) {
    // The key is "frameName", though the parameter is frameIcon; ReqChangeHeadIcon likewise sends
    // "iconName".
    return Request("area.setUpHandler.changeFrameIcon", {{"frameName", frameIcon}},
                   Always<&SystemSetUp::OnReqChangeFrameIcon>());
}

bool GameClient::SendChatMsg(const std::string& channelType, const std::string& msg, int level,
                             const std::string& peerId) {
    // Returns before the local player is read and before anything is logged, so the log line below
    // stands for a message that was at least tried.
    if (IsDisconnected()) return false;
    Json request = Json::Object(
        {{"c", channelType}, {"n", GameManager::LocalPlayer().GetNickName()}, {"m", msg}, {"l", level}});
    // Without a peer the key is left out altogether, not sent as an empty string.
    if (!peerId.empty()) request.Set("peerId", peerId);
    // Logged once peerId is in place, so the line shows the request exactly as it is passed to
    // Send.
    engine::Log::Info(fmt::format("GameClient::SendChatMsg: {}. Uid is {}", request.ToString(), userId_));
    return Send("chat.chatHandler.send", request, Always<&SystemChat::OnSendMsg>().LoggedAs("OnSendChatMsg"));
}

// Friends

bool GameClient::ReqFriend() {
    return Request("area.friendHandler.getFriends", {},
                   OnSuccess<&SystemFriend::OnResGetFriend>().LoggedAs("OnResGetFriend"));
}

bool GameClient::ReqFriendDelete(const std::string& uid) {
    return Request("area.friendHandler.delete", {{"ouid", uid}},
                   OnSuccess<&SystemFriend::OnResFriendDelete>().LoggedAs("OnResFriendDelete"));
}

bool GameClient::ReqFriendList(const std::string& uids) {
    // The ids travel as one string, passed on unchanged; the caller has to join them in the form
    // the server expects.
    return Request("area.friendHandler.list", {{"ouids", uids}},
                   OnSuccess<&SystemFriend::OnResFriendList>().LoggedAs("OnResFriendList"));
}

bool GameClient::ReqFriendDetail(const std::string& uid) {
    return Request("area.friendHandler.detail", {{"ouid", uid}, {RouteSocketClient::kEchoedKey, uid}},
                   OnSuccess<&SystemFriend::OnResFriendDetail>().LoggedAs("OnResFriendDetail"));
}

bool GameClient::ReqFriendSearch(const std::string& value) {
    // OnResFriendSearch also receives refusals, so it has to tell them from a result by the code.
    // ReqFriendSearch3 behaves the same way.
    return Request("area.friendHandler.search", {{"val", value}},
                   Always<&SystemFriend::OnResFriendSearch>().LoggedAs("OnResFriendSearch"));
}

bool GameClient::ReqFriendSearch3() {
    return Request("area.friendHandler.search3", {},
                   Always<&SystemFriend::OnResFriendSearch3>().LoggedAs("OnResFriendSearch3"));
}

bool GameClient::ReqFriendApproveList() {
    return Request("area.friendHandler.approveList", {},
                   OnSuccess<&SystemFriend::OnResFriendApproveList>().LoggedAs("OnResFriendApproveList"));
}

bool GameClient::ReqFriendApprove(const std::string& uid, int agree) {
    // The answer is passed on as the caller's number, with no check of its range here.
    return Request("area.friendHandler.approve", {{"ouid", uid}, {"agree", agree}},
                   OnSuccess<&SystemFriend::OnResFriendApprove>().LoggedAs("OnResFriendApprove"));
}

bool GameClient::ReqFriendApply(const std::string& uid) {
    return Request("area.friendHandler.apply", {{"ouid", uid}},
                   OnSuccess<&SystemFriend::OnResFriendApply>().LoggedAs("OnResFriendApply"));
}

bool GameClient::ReqFriendApplyAll(const std::string& uid) {
    // The route and the fields are those of ReqFriendApply, and this call too sends a single
    // "ouid" value. What differs is the handler that the reply reaches and the name in the log, so
    // a change to one request usually belongs in both.
    return Request("area.friendHandler.apply", {{"ouid", uid}},
                   OnSuccess<&SystemFriend::OnResFriendApplyAll>().LoggedAs("OnResFriendApplyAll"));
}

bool GameClient::ReqFriendGiveEnergy() {
    return Request("area.friendHandler.giveEnergy", {},
                   OnSuccess<&SystemFriend::OnResFriendGiveEnergy>().LoggedAs("OnResFriendGiveEnergy"));
}

bool GameClient::ReqFriendGetEnergy() {
    return Request("area.friendHandler.getEnergy", {},
                   OnSuccess<&SystemFriend::OnResFriendGetEnergy>().LoggedAs("OnResFriendGetEnergy"));
}

// Rankings

bool GameClient::ReqRankListTop3(const std::string& rankName) {
    // The reply goes to SystemWorldBoss and not to SystemRank, whatever rankName is, and it
    // arrives with any code. The log calls it OnResRankListTop3, while the handler is OnResReqTop.
    return Request("misc.rankHandler.getRankListTop3", {{"rankName", rankName}},
                   Always<&SystemWorldBoss::OnResReqTop>().LoggedAs("OnResRankListTop3"));
}

bool GameClient::ReqRankList(const std::string& uid, const std::string& rankName) {
    return Request("misc.rankHandler.getRankList", {{"uid", uid}, {"rankName", rankName}},
                   Always<&SystemRank::OnResRankList>().LoggedAs("OnResRankList"));
}

bool GameClient::ReqRankDetail(const std::string& uid, const std::string& rankName, int type) {
    // Unlike ReqRankList, a refusal stops in Fire as an error line, so SystemRank gets no call for
    // it.
    return Request("misc.rankHandler.getRankDetail", {{"uid", uid}, {"rankName", rankName}, {"type", type}},
                   OnSuccess<&SystemRank::OnResRankDetail>().LoggedAs("OnResRankDetail"));
}

bool GameClient::ReqRankUserInfoUpdate() {
    // The log name differs from the handler's: search the log for OnResRankUserInfoUpdate, and the
    // code for OnResUserInfoUpdate.
    return Request("misc.rankHandler.updateUserInfo", {},
                   OnSuccess<&SystemRank::OnResUserInfoUpdate>().LoggedAs("OnResRankUserInfoUpdate"));
}

}  // namespace Tavrin
