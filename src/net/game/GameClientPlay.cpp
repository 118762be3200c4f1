// The requests about the town and the levels.
#include "battle/scene/level/SystemLevel.h"
#include "battle/scene/pvp/SystemPVE.h"
#include "core/DebugManager.h"
#include "net/Replies.h"
#include "net/game/GameClient.h"
#include "net/game/ReplyStep.h"
#include "net/route/RouteSocketClient.h"
#include "systems/combat/SystemWorldBoss.h"
#include "systems/profile/SystemLock.h"

namespace Tavrin {
namespace {

using base::Json;

// Turns each parameter into text under its own key, so a level id of 12 leaves as "12" and not as
// a number. An empty dictionary gives an empty object. The result is a finished object, which is
// why its callers pass it to Send.
Json AsTexts(const JSONParam& param) {
    Json request = Json::Object();
    for (const auto& [key, value] : param.paramDict) request.Set(key, value.AsString());
    return request;
}

}  // namespace

// The town

void GameClient::ReqCheckConn() {
    Notify("connector.entryHandler.checkConn");
}

bool GameClient::ReqGetOnlinePlayers() {
    // Checked here because the request goes straight to Connection() below, without Request or a
    // ReplyStep.
    if (IsDisconnected()) return false;
    // The handler captures nothing and queues nothing. It runs where the reply arrives and not
    // inside Fire, so keep game systems out of it.
    Connection()->request("town.townHandler.getOnlinePlayers", [](const Json& reply) {
        DebugManager::Log("GameClient::OnReqGetOnlinePlayers: " + TextForLog(reply));
        if (CodeOf(reply) != kCodeOk) DebugManager::Log("GameClient::OnReqGetOnlinePlayers: failed");
    });
    return true;
}

void GameClient::ReqUpdateStatusInTown(const Json& status) {
    Notify("town.townHandler.updateStatusInTown", status);
}

// Levels

bool GameClient::ReqSpeedPassLevel(int levelId, int times, bool useTicket) {
    // Code 200 reaches OnReqMop. Any other code ends as an error line in
    // RouteSocketCallback::Fire, so SystemLevel is not told of a refusal.
    return Request("area.areaHandler.speedPassLevel",
                   {{"levelId", levelId}, {"times", times}, {"useTicket", useTicket}},
                   OnSuccess<&SystemLevel::OnReqMop>());
}

bool GameClient::ReqRelive() {
    return Request("area.areaHandler.reviveHero", {{"uid", userId_}}, OnSuccess<&SystemLevel::OnRelive>());
}

bool GameClient::ReqTowerReset() {
    // An empty step neither logs nor queues, so a refused reset leaves no trace from the step.
    return Request("area.towerHandler.towerReset", {}, Ignored());
}

bool GameClient::ReqEnterLevel(const JSONParam& param) {
    // OnResEnterLevel gets refusals too and has to look at the code. The separator makes the log
    // line read "GameClient::OnEnterLevel: " and the reply; a code such as 500 adds the error line
    // after it, both before the reply is queued.
    return Send("area.areaHandler.enterLevel", AsTexts(param),
                Always<&SystemLevel::OnResEnterLevel>()
                    .LoggedAs("OnEnterLevel", ": ")
                    .FailureLoggedAs("---------enter level error:"));
}

bool GameClient::ReqLeaveLevel(const JSONParam& param) {
    return Send("area.areaHandler.leaveLevel", AsTexts(param),
                Always<&SystemLevel::OnResLeaveLevel>().FailureLoggedAs("---------leave level error:"));
}

bool GameClient::ReqResetLevel(int levelId) {
    return Request("area.areaHandler.resetLevelTimes", {{"levelId", levelId}},
                   Always<&SystemLevel::OnResetLevel>().LoggedAs("OnReqResetLevel"));
}

bool GameClient::ReqResetAllLevel() {
    return Request("area.areaHandler.resetAllLevelTimes", {},
                   Always<&SystemLevel::OnResetAllLevel>().LoggedAs("OnReqResetAllLevel"));
}

bool GameClient::ReqUpdateGuideStep(int guideId) {
    // Tested before the log line, so that "Set Group" is not logged while there is no connection.
    if (IsDisconnected()) return false;
    DebugManager::Log(fmt::format("Set Group:{}", guideId));
    return Request("area.areaHandler.updateGuideStep", {{"guideId", guideId}}, Ignored());
}

bool GameClient::ReqUpdateLockBtnList(const std::string& list) {
    return Request("area.areaHandler.updateLockBtnList", {{"list", list}},
                   OnSuccess<&SystemLock::OnUpdateLockBtnList>().LoggedAs("OnResUpdateLockBtnList"));
}

bool GameClient::ReqGuildManorResetCD() {
    return Request("area.areaHandler.resetGuildManorLevelCD", {}, OnlyLoggedAs("OnResGuildManorResetCD"));
}

bool GameClient::ReqMoonReset() {
    return Request("area.areaHandler.resetMoonLevelTimes", {}, Ignored());
}

bool GameClient::ReqMoonResetCD() {
    return Request("area.areaHandler.resetMoonLevelCD", {}, Ignored());
}

bool GameClient::ReqWorldBoassInfo(int checkReset) {
    return Request("area.bossHandler.getInfo", {{"reset", checkReset}},
                   OnSuccess<&SystemWorldBoss::OnResWorldBoassInfo>().LoggedAs("OnResWorldBoassInfo"));
}

bool GameClient::ReqPvPPair() {
    // A notification carries no ReplyStep, so the return value says nothing about whether an
    // opponent was found.
    return Notify("area.pvpHandler.pair");
}

bool GameClient::ReqPvPQuit() {
    return Notify("area.pvpHandler.quit");
}

bool GameClient::ReqMoonMyInfo() {
    return Request("misc.moonHandler.getInfo", {}, Ignored());
}

bool GameClient::ReqMoonMatch() {
    return Request("misc.moonHandler.match", {}, Ignored());
}

bool GameClient::ReqMoonDefense(const std::string& spirits, int skillId) {
    return Request("misc.moonHandler.defense", {{"spirits", spirits}, {"skillId", skillId}}, Ignored());
}

bool GameClient::ReqMoonHistory(bool newUnreadNotify) {
    // The flag travels as the number 1 or 0, while useTicket in ReqSpeedPassLevel is sent as a
    // bool.
    return Request("misc.moonHandler.history", {{"unread", newUnreadNotify ? 1 : 0}}, Ignored());
}

bool GameClient::ReqMoonUnreadHistory() {
    return Request("misc.moonHandler.hasUnreadHistory", {}, Ignored());
}

bool GameClient::ReqMoonQuit() {
    return Request("misc.moonHandler.quit", {}, OnlyLoggedAs("OnReqMoonQuit"));
}

bool GameClient::ReqPVEPair(int levelID) {
    // The key ends in a capital D here, while the level requests above send "levelId"; the two
    // spellings are not interchangeable.
    return Request("misc.pveHandler.pair", {{"levelID", levelID}}, Always<&SystemPVE::OnReqPVEPair>());
}

}  // namespace Tavrin
