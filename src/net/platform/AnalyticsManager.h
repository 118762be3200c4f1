#pragma once

#include <string>

namespace Tavrin::SDK {

// Who is playing, as an analytics service would be told.
struct Account {
    void SetData(const std::string& accountId, const std::string& accountName, int level,
                 const std::string& gameServer) {
        *this = {accountId, accountName, level, gameServer};
    }

    std::string AccountID;
    std::string AccountName;
    int Level = 0;
    std::string GameServer;
};

// The moments that a channel's analytics service could hear of. This build sends nothing to anyone.
class AnalyticsManager {
public:
    static void OnStart() {}
    static void OnEnd() {}
    static void SetAccount(const Account& account = {}) {}
    static void OnCompletedLevel(const std::string& levelName) {}
    static void OnFailedLevel(const std::string& levelName, const std::string& cause) {}
};

}  // namespace Tavrin::SDK
