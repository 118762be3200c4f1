/*
 * Converts an account to and from its saved JSON, and builds one from a server's reply.
 * ForEachField holds the one list of saved keys, which FromJson and ToJson both walk, while the
 * overloads of Read and Written choose the conversion by the field's type. The server's reply has
 * its own keys and is read field by field.
 */
#include "player/account/AccountInfo.h"

#include "core/util/CoreTools.h"
#include "player/save/DataService.h"

namespace Tavrin {
namespace {

// The fields under their keys, in the order of the file.
template <class Account, class Visit>
void ForEachField(Account& account, Visit visit) {
    // A field missing from this list is neither saved nor loaded, and a renamed key no longer
    // finds the value in older files.
    visit("type", account.type);
    visit("screen_name", account.screen_name);
    visit("accessToken", account.accessToken);
    visit("openid", account.openid);
    visit("name", account.name);
    visit("unionid", account.unionid);
    visit("userID", account.userID);
    visit("deviceID", account.deviceID);
    visit("lastFileName", account.lastFileName);
    visit("lastLogin", account.lastLogin);
    visit("serverToken", account.serverToken);
    visit("language", account.language);
    visit("lastSaveTime", account.lastSaveTime);
    visit("lastLoadTime", account.lastLoadTime);
    visit("locked", account.locked);
}

void Read(const base::Json& json, std::string& field) {
    field = json.AsString();
}
void Read(const base::Json& json, int64_t& field) {
    field = json.AsInt64();
}
void Read(const base::Json& json, bool& field) {
    field = json.AsBool();
}
template <base::NamedEnum Enum>
void Read(const base::Json& json, Enum& field) {
    field = static_cast<Enum>(json.AsInt());
}

base::Json Written(const auto& field) {
    return field;
}
base::Json Written(const base::NamedEnum auto& field) {
    // Saved as a number, so changing an enumerator's value changes what existing files mean.
    return static_cast<int>(field);
}

}  // namespace

AccountInfo AccountInfo::CreateFromServer(const base::Json& userData, EAccountType type) {
    AccountInfo account;
    account.type = type;
    Read(userData["openid"], account.openid);
    // The reply says "accountName" where the file says "name", so FromJson cannot stand in here.
    Read(userData["accountName"], account.name);
    Read(userData["userID"], account.userID);
    Read(userData["lastFileName"], account.lastFileName);
    Read(userData["serverToken"], account.serverToken);
    Read(userData["lastSaveTime"], account.lastSaveTime);
    Read(userData["lastLoadTime"], account.lastLoadTime);
    Read(userData["locked"], account.locked);
    // The login time comes from this side and not from the reply.
    account.lastLogin = CoreTools::now();
    return account;
}

AccountInfo AccountInfo::FromJson(const base::Json& json) {
    AccountInfo account;
    ForEachField(account, [&](const char* key, auto& field) { Read(json[key], field); });
    return account;
}

base::Json AccountInfo::ToJson() const {
    base::Json json = base::Json::Object();
    ForEachField(*this, [&](const char* key, const auto& field) { json.Set(key, Written(field)); });
    return json;
}

const std::string& AccountInfo::Key() const {
    // A wechat account with no userID and the openid "a1" has the key "a1"; another type with no
    // userID has an empty key. The reference is valid only as long as the account.
    return userID.empty() && type == EAccountType::wechat ? openid : userID;
}

bool AccountInfo::HasValidKey() const {
    return DataService::CanNameFolder(Key());
}

}  // namespace Tavrin
