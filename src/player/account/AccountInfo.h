#pragma once

#include <cstdint>
#include <string>

#include "base/EnumNames.h"
#include "base/Json.h"
#include "data/store/LocalizationInfo.h"

namespace Tavrin {

BASE_ENUM(EAccountType, guest, wechat, google, apple);

// The signed-in account, as account.json keeps it.
struct AccountInfo {
    // From the "data" of a login reply.
    static AccountInfo CreateFromServer(const base::Json& userData, EAccountType type);
    static AccountInfo FromJson(const base::Json& json);
    base::Json ToJson() const;

    // Names the account's save folder and keys its database: the user id, or the open id of a WeChat
    // account that has none.
    const std::string& Key() const;
    // Whether the key can name the account's folder.
    bool HasValidKey() const;

    EAccountType type = EAccountType::guest;
    std::string screen_name;
    std::string accessToken;
    std::string openid;
    std::string name;
    std::string unionid;
    std::string userID;
    std::string deviceID;
    std::string lastFileName;  // The server's name for the last cloud save; empty when there is none.
    int64_t lastLogin = 0;     // Local time, in seconds since year 1.
    std::string serverToken;
    eLocalLanguage language = eLocalLanguage::none;
    int64_t lastSaveTime = 0;  // Unix milliseconds, by the server.
    int64_t lastLoadTime = 0;
    bool locked = false;
};

}  // namespace Tavrin
