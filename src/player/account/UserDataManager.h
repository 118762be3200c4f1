#pragma once

#include <string>

namespace Tavrin {

// The login-server account that this device remembers.
struct PlayerAccount {
    bool ClientRegisted() const { return !LoginName.empty() && !LoginPw.empty(); }

    std::string LoginName;
    std::string LoginPw;
    std::string OpenId;
    int ServerId = -1;
    std::string ServerName;
    std::string ADData;  // The advert system's display counts, as JSON.
};

struct GameInfoData {
    std::string sVersion = "0.1";
    int nNewPlayerLevelPass = 0;
    bool bInitialize = false;  // Set when the record came from its file.
};

// Keeps the two small account files of the data folder. Every setter saves at once.
class UserDataManager {
public:
    static UserDataManager& GetInstance();
    static PlayerAccount& ThePlayerAccount() { return GetInstance().playerAccount_; }
    static GameInfoData& TheGameInfoData() { return GetInstance().gameInfoData_; }
    static std::string playerAccountFile();
    static std::string gameInfoDataFile();

    // A missing file is created empty. One that cannot be read is logged and gives the defaults.
    void LoadAllData();
    void SavePlayerAccount() const;
    void SaveGameInfoData() const;

    void SetPlayerInfo(const std::string& name, const std::string& pw, const std::string& openId);
    void SetPlayerServerId(int serverId);
    void SetPlayerADData(const std::string& data);
    void SetNewPlayerLevelPass();
    // Deletes both files.
    void Clean();

private:
    PlayerAccount playerAccount_;
    GameInfoData gameInfoData_;
};

}  // namespace Tavrin
