/*
 * Runs a duel in lock-step with a remote peer. A pairing push stores the room's address and key
 * and enters the PvP level; the start of that level connects the room client, whose reports then
 * prepare, start and feed the match. Commands gather in srvCommandDict by step number, and the
 * LockStepUpdate routine moves localStep through them, faster when steps have piled up. The match
 * ends with the death of either hero, while a failed check or a lost connection stops the
 * stepping.
 */
#include "battle/scene/pvp/SystemPvP.h"

#include "battle/scene/level/LevelBehaviour.h"
#include "battle/scene/level/PvPRandom.h"
#include "battle/scene/level/SystemLevel.h"
#include "battle/scene/pvp/PVPReplay.h"
#include "battle/units/AvatarBase.h"
#include "core/DebugManager.h"
#include "core/GameBehaviour.h"
#include "core/GameManager.h"
#include "core/Messenger.h"
#include "data/records/level/LevelInfo.h"
#include "net/Replies.h"
#include "net/game/GameClient.h"
#include "net/game/PvPClient.h"
#include "net/login/SystemLogin.h"
#include "net/route/RouteSocketClient.h"

namespace Tavrin {
namespace {

using base::Json;

constexpr const char* kPvpLevel = "pvp";

}  // namespace

SystemPvP::SystemPvP() {
    Messenger::AddListener(Messenger::eEvent::levelstart, this, &SystemPvP::PostStart);
}

SystemPvP::~SystemPvP() = default;

void SystemPvP::Update() {
    if (pvpClient_) pvpClient_->Fire();
}

void SystemPvP::ReqPvPPair() {
    GameClient::GetInstance().ReqPvPPair();
}

void SystemPvP::ReqQuitPvPPair() {
    GameClient::GetInstance().ReqPvPQuit();
    Disconnect();
}

void SystemPvP::OnPvPPair(const Json& reply) {
    DebugManager::Log("SystemPvP::OnPvPPair: res is " + TextForLog(reply));
    // The room client takes no such address, and its level start must not fail for it.
    const std::string ip = reply["ip"].AsString();
    const int port = reply["port"].AsInt();
    // Checked before a member is changed, so a refused pairing leaves the stored room as it was
    // and enters no level.
    if (!RouteSocketClient::IsUsableAddress(ip, port)) {
        return DebugManager::LogError(
            fmt::format("SystemPvP::OnPvPPair: Bad ip or port: {}:{}. The pairing is refused.", ip, port));
    }
    serverIp_ = ip;
    serverPort_ = port;
    roomId_ = reply["rid"].AsString();
    roomKey_ = reply["key"].AsString();
    RemoteAvatarData = reply.Clone();
    dataArr = RemoteAvatarData["dataArr"].AsArray();
    uidArr = RemoteAvatarData["uidArr"].AsArray();
    EnterPVPLevel();
}

void SystemPvP::EnterPVPLevel() {
    GameManager::LevelSys().EnterOfflineLevel(eInstanceLevelType::olpvp, kPvpLevel);
}

void SystemPvP::PostStart(const std::shared_ptr<LevelInfo>& level) {
    // Set at the start of whichever level begins, so another level, or a null one, clears the
    // flag.
    pvpLevel = level && level->name() == kPvpLevel;
    if (!pvpLevel) return;
    Disconnect();
    // Uses the address, room and key that OnPvPPair stored, so the pairing must come before the
    // level start.
    pvpClient_ = std::make_unique<PvPClient>(serverIp_, serverPort_);
    pvpClient_->Connect(GameManager::LoginSys().UserId(), roomId_, roomKey_);
    GameBehaviour::SetDelt(frameLength);
}

void SystemPvP::OnJoinedRoom(const Json& reply) {
    if (CodeOf(reply) == kCodeOk) return;
    DebugManager::LogError("SystemPvP::OnPrepare: Failed to join room. Result is " + TextForLog(reply));
    Disconnect();
}

// Both peers begin alike, whatever either has played before.
void SystemPvP::OnPrepare(const Json& reply) {
    DebugManager::Log("SystemPvP::OnPrepare is called.");
    // Steps are numbered from 0 again, so what is left of an earlier match would pass for steps of
    // this one.
    srvCommandDict.clear();
    localStep = 0;
    testRun = true;
    PvPRandomList::Seed(reply["seed"].AsInt());
    PvPRandomList::Reset();
}

void SystemPvP::OnStart(const Json& /*reply*/) {
    DebugManager::Log("SystemPvP::OnStart is called.");
    PvPStart();
}

void SystemPvP::OnCommand(const Json& reply) {
    // The raw reply is recorded, because a replay sends it through ParseCommand again. The
    // recorder is created in PvPStart, so commands that arrive before the first start are not
    // recorded.
    if (const auto replayer = PVPReplay::instance()) replayer->commandResult.push_back(reply);
    ParseCommand(reply);
}

void SystemPvP::OnPlayerQuit(const Json& reply) {
    DebugManager::Log("SystemPvP::OnPlayerQuit is called. Result is " + TextForLog(reply));
}

void SystemPvP::OnDisconnect(const Json& /*reply*/) {
    Disconnect();
    pvpStarted = false;
    srvCommandDict.clear();
    executeCmdCoroutine_.Stop();  // It may be counting on a step that has just been dropped.
}

void SystemPvP::PvPStart() {
    pvpStarted = true;
    // Two routines at once would both advance localStep.
    executeCmdCoroutine_.Stop();
    engine::Ref<PVPReplay> replayer = PVPReplay::instance();
    if (!replayer) {
        replayer = engine::SceneObject::Create("PVPReplayer")->AddComponent<PVPReplay>();
        replayer->Set(this);
    } else if (replayer->replayImmediately) {
        // OnSyncCheck has cleared this, and the loop of LockStepUpdate would end before its first
        // step.
        testRun = true;
        // Returns ahead of the Reset below, which would erase the very steps to be replayed.
        return replayer->StartReplay();
    }
    replayer->Reset();

    const engine::Ref<LevelBehaviour> driver = LevelBehaviour::Instance();
    executeCmdCoroutine_ =
        driver ? driver->StartRoutine(LockStepUpdate()) : engine::StartRoutine(*this, LockStepUpdate());
}

void SystemPvP::ParseCommand(const Json& reply) {
    std::vector<OpCommand> commands;
    for (const Json& object : reply["msg"].Items()) commands.push_back(OpCommand::Parse(object));
    // A step whose "msg" is empty still gets an entry, since the lock-step needs to know that the
    // step has come, not that it holds commands.
    srvCommandDict[reply["step"].AsInt()] = std::move(commands);
}

int SystemPvP::StepsAtHand() const {
    // With localStep at 5, having steps 5 and 7 gives 1, because 6 is missing; having 6 and 7
    // gives 0.
    if (!srvCommandDict.contains(localStep)) return 0;
    return srvCommandDict.contains(localStep + 1) ? 2 : 1;
}

engine::Routine SystemPvP::LockStepUpdate() {
    using enum LockStepStatus;
    // testRun is looked at between rounds, so a step already under way is finished first.
    for (LockStepStatus status = sync; testRun;) {
        switch (status) {
            case sync:
                if (StepsAtHand() == 0) {
                    status = waitForPacket;
                    break;
                }
                co_await RunStep(frameLength);
                // RunStep has moved localStep on, so this looks at the steps after the one just
                // run. With 4, 5 and 6 at hand, step 4 runs at normal pace, then 5 and 6 switch
                // the loop to catching up.
                if (StepsAtHand() == 2) status = fallBehind;
                break;
            case waitForPacket:
                co_await engine::Seconds(waitPacketInterval);
                if (StepsAtHand() == 0) break;
                status = sync;
                // The late step has already cost waiting time, so it runs at the short length.
                co_await RunStep(forwardFrameLength);
                break;
            case fallBehind:
                // This state is entered with two steps at hand and left when the last one runs, so
                // finding none means that steps were dropped while the loop was going.
                if (StepsAtHand() == 0) throw std::logic_error("LockStep logic bug.");
                // Chosen before the step runs: the last step at hand still runs fast, and the
                // normal pace returns after it.
                if (StepsAtHand() == 1) status = sync;
                co_await RunStep(forwardFrameLength);
                break;
        }
    }
}

// A step only keeps the pace: no unit of the lane battle takes these commands.
engine::Routine SystemPvP::RunStep(float seconds) {
    co_await engine::Seconds(seconds);
    // Counted after the wait, so a routine stopped midway leaves the step not run. The entry stays
    // in srvCommandDict until OnPrepare or OnDisconnect clears it.
    ++localStep;
}

void SystemPvP::OnSyncCheck(const OpCommand& command) {
    testRun = false;
    if (const auto replayer = PVPReplay::instance()) replayer->replayToStepToPause = command.step - 1;
    DebugManager::LogError(
        fmt::format("SystemPvP::OnSyncCheck: Not equal. Step is {}. Uid1 is {}. Uid1Str is {}. Uid2 is {}. "
                    "Uid2Str is {}.",
                    command.step, command.uid1, command.uid1Str, command.uid2, command.uid2Str));
}

void SystemPvP::OnHeroDead(AvatarBase* avatar) {
    if (avatar->IsLocalHero() || avatar->IsRemoteHero()) OnLevelEnd();
}

void SystemPvP::OnLevelEnd() {
    // Cleared just below, so a second hero's death does not leave the level twice.
    if (!pvpLevel) return;
    pvpStarted = pvpLevel = false;
    std::exchange(executeCmdCoroutine_, {}).Stop();
    Disconnect();
    GameManager::LevelSys().BacktoTownMap();
    PvPRandomList::Reset();
}

void SystemPvP::Disconnect() {
    // The member is emptied before the client is told, so a nested or repeated call finds null and
    // does nothing.
    if (const auto client = std::exchange(pvpClient_, nullptr)) client->Disconnect();
}

void SystemPvP::OnAppQuit() {
    Disconnect();
    pvpStarted = false;
}

}  // namespace Tavrin
