#pragma once

#include <cstdint>
#include <string>

#include "base/DateTime.h"
#include "engine/scene/Behaviour.h"

namespace Tavrin {

// Logs on to the game server over remote calls with NetMgr's key, keeps that connection alive, and holds the
// server's clock.
class LoginGame : public engine::Behaviour {
public:
    static LoginGame& Instance();
    static bool haveEnterGame();
    // The device in one line, as it was at the first call.
    static const std::string& s_getBI_ClientInfoExtra();

    void reset() { haveEnterGame_ = false; }
    // Call it once m_serverTime is set. Until then both clocks below give the device's seconds since year 1.
    void onEnterEnd();

    // Asks the player whether to go on or quit.
    void NeedReconnect();
    // Starts the keep-alive unless it runs.
    void YesNeedReconnect();
    void willQuit();

    // The server's now, in seconds since 1970 and since year 1.
    std::int64_t getServerTime() const;
    std::int64_t getClientTime() const { return serverTimeToClientTime(getServerTime()); }
    std::int64_t serverTimeToClientTime(std::int64_t t) const { return t + clientDiffTime_; }
    base::DateTime getServerDateNow() const;
    // In UTC+8.
    base::DateTime getServerDate(std::int64_t serverTime) const;

    // The server's clock at entry, in seconds since 1970.
    int m_serverTime = 0;
    // At each midnight of the server's clock.
    base::Event<> OnDayChangeCallback;

protected:
    void OnWake() override;
    void OnStart() override;

private:
    static constexpr int kLoggedOff = -1;

    void onConnected();
    void c_setKp(int key);
    void c_onGetCharlist();
    void c_onCreate();
    void c_logonPlayer();
    void c_reLogon();
    void c_pingBack() { pingRetryTimes_ = 0; }
    void c_msg(const std::string& text);
    void c_logonOutByServer(const std::string& text);
    void c_logonIntoGameFailed();
    void c_onPairFailed(const std::string& text);

    void checkGameRpcNetwork();
    void StopKeepAlive();
    void SetNextDayChange();
    void OnDayChange();

    bool haveEnterGame_ = false;
    int gamekp_ = kLoggedOff;
    int pingRetryTimes_ = 0;
    std::int64_t clientDiffTime_ = 0;  // From year 1 to 1970.
    std::int64_t onEnterEndTime_ = 0;  // By the device's clock.
};

}  // namespace Tavrin
