#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/Json.h"
#include "battle/scene/pvp/OpCommand.h"
#include "engine/routines/Routine.h"
#include "systems/SystemBase.h"

namespace Tavrin {

class AvatarBase;
class LevelInfo;
class PvPClient;

// A duel against another player, in lock-step. The game server pairs the two and names a room; the room sends
// a seed and then each step's commands, and neither peer runs a step before it has them.
class SystemPvP : public SystemBase {
public:
    using OpCommand = Tavrin::OpCommand;
    enum class LockStepStatus { sync, fallBehind, waitForPacket };

    // Seconds: a step in time, a step while catching up, and between looks for a missing step.
    static constexpr float frameLength = 0.03f;
    static constexpr float forwardFrameLength = 0.005f;
    static constexpr float waitPacketInterval = 0.001f;

    SystemPvP();
    ~SystemPvP() override;

    bool IsPvpStarted() const { return pvpStarted; }
    bool IsPvpLevel() const { return pvpLevel; }
    // Null outside a room.
    PvPClient* Client() const { return pvpClient_.get(); }
    // Once a frame during a match: takes what the room has sent.
    void Update();

    // Pairing
    void ReqPvPPair();
    void ReqQuitPvPPair();
    void OnPvPPair(const base::Json& reply);
    void EnterPVPLevel();
    // Joins the room when the level that starts is the PvP level.
    void PostStart(const std::shared_ptr<LevelInfo>& level);

    // The room's reports
    void OnJoinedRoom(const base::Json& reply);
    void OnPrepare(const base::Json& reply);
    void OnStart(const base::Json& reply);
    void OnCommand(const base::Json& reply);
    void OnPlayerQuit(const base::Json& reply);
    void OnDisconnect(const base::Json& reply);

    // The match
    void PvPStart();
    // A step that is pushed again replaces the first.
    void ParseCommand(const base::Json& reply);
    engine::Routine LockStepUpdate();
    // The peers' battles differ: ends the lock-step, and marks the step before for a replay to stop at.
    void OnSyncCheck(const OpCommand& command);
    void OnHeroDead(AvatarBase* avatar);
    void OnLevelEnd();
    void Disconnect();
    void OnAppQuit();

    // The pairing push, and its two arrays.
    base::Json RemoteAvatarData;
    base::Json dataArr;
    base::Json uidArr;

    bool pvpStarted = false;
    bool pvpLevel = false;
    bool testRun = true;  // The lock-step may go on.
    int localStep = 0;    // The next to run.
    std::map<int, std::vector<OpCommand>> srvCommandDict;

private:
    // How many of the next two steps are there in a row.
    int StepsAtHand() const;
    engine::Routine RunStep(float seconds);

    std::string serverIp_;
    int serverPort_ = 0;
    std::string roomId_;
    std::string roomKey_;
    std::unique_ptr<PvPClient> pvpClient_;
    engine::RoutineHandle executeCmdCoroutine_;
};

}  // namespace Tavrin
