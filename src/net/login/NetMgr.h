#pragma once

#include <array>
#include <string>

#include "base/DateTime.h"
#include "engine/scene/Behaviour.h"

namespace Tavrin {

// Talks to the login server over remote calls until that names a game server, where LoginGame takes over.
// It also pumps both connections, every second frame.
class NetMgr : public engine::Behaviour {
public:
    // The values of the settings "platform" and "mode".
    struct Platform {
        static constexpr std::string_view PC = "pc", Brm = "brm", Tencent = "tencent", QH360 = "qh360";
    };
    struct Mode {
        static constexpr std::string_view Development = "development", Test = "test", Release = "release",
                                          Product = "product";
    };

    static constexpr int kNone = -1;

    // Made from "_Init/NetMgr" unless a scene holds one.
    static NetMgr& Instance();

    static std::string platform();
    static std::string mode();
    static std::string downloadFrom();

    // A channel's open id, else the saved account name, else the device's id.
    static std::string s_getAcc();
    static void s_setAccount(const std::string& account);
    // The key that the login server handed out for the game server, or kNone.
    static int s_LoginKP();
    static int s_getCurrentLogonServerID();
    // False once the server has called this client outdated.
    static bool VerionCheckPass();
    // The device in one line, as it was at the first call.
    static const std::string& s_getBI_ClientInfoExtra();
    static std::string getVerString();
    static std::array<int, 3> getVerInt();
    static void printSystemInfo();

    // Each connects to one login server. A setting gives its host, or "host:port".
    void loginTest();
    void loginBrm();
    void loginBrmProduct();
    void login360Server();
    void loginTencentServer();
    void logonGame(int gameServerId);
    void c_logonIntoGame(const std::string& ip, int port);
    bool isNeedUpdateServerList() const;
    void willQuit();

    // Into the field "Content" of record 1 of the table "Notice".
    engine::Routine download_notice();

    void Describe(engine::Fields& fields) override;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

private:
    void ConnectLoginServer(const std::string& address, int usualPort, const std::string& toast);
    void c_checkClientDone();
    void c_checkClientVersionDone(const std::string& url);
    void c_checkFileVersionDone(const std::string& url);
    void c_setKp(int key);
    void c_logonIntoGameFailed();
    void c_msg(const std::string& text);
    void downloadApp();
    engine::Routine downloadDataFile(std::string address);

    int ver1_ = 1;
    int ver2_ = 0;
    int ver3_ = 0;
    base::DateTime dt_UpdateServerList_;
};

}  // namespace Tavrin
