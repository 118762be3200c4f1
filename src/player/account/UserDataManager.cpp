/*
 * Keeps two small records, the player's account and the game info, in memory and in one file each.
 * LoadAllData fills both, and each setter changes the record and then writes its whole file again.
 * Load catches failures and falls back to an empty record, while a failed write throws to the
 * caller. The password is plain in memory and is encrypted only on its way to the file, with a key
 * derived from the device key file and a salt.
 */
#include "player/account/UserDataManager.h"

#include "base/Crypto.h"
#include "base/Encoding.h"
#include "base/Files.h"
#include "base/FirstUse.h"
#include "base/JsonBinary.h"
#include "base/Numbers.h"
#include "core/DebugManager.h"
#include "engine/platform/Application.h"

// Each file is one binary JSON object: {record name: {entries}}.
namespace Tavrin {
namespace {

constexpr const char* kAccountRecord = "PlayerAccount";
constexpr const char* kGameInfoRecord = "GameInfoData";
constexpr size_t kDeviceKeyBytes = 32;
constexpr size_t kSaltBytes = 16;

std::string InDataFolder(std::string_view name) {
    return base::JoinPath(engine::Application::DataFolder(), name);
}

// Only the user may read these files.
void Write(const std::string& path, std::string_view bytes) {
    if (std::string error; !base::WritePrivateFileAtomic(path, bytes, &error))
        throw std::runtime_error(error);
}

// The device's id is sent to servers, so the password has a key of its own that only the user can read.
std::string DeviceKey() {
    const std::string path = InDataFolder("device.key");
    // A key file of any other length, say 31 bytes, is treated as missing and replaced. Whatever
    // was encrypted under the old key can then no longer be read.
    if (const auto key = base::ReadFile(path); key && key->size() == kDeviceKeyBytes) return *key;
    const std::string key = base::SecureRandomBytes(kDeviceKeyBytes);
    Write(path, key);
    return key;
}

base::Json Protect(const std::string& secret) {
    // A new salt for each write, so the same password gives a different cipher each time.
    const std::string salt = base::ToHex(base::SecureRandomBytes(kSaltBytes));
    // The salt enters the hash as its 32 hex characters, not as the 16 raw bytes. Unprotect must
    // join the same two strings in the same order, or stored passwords stop decrypting.
    const std::string cipher = base::AesEcbEncrypt(base::Sha256(DeviceKey() + salt), secret);
    return base::Json::Object({{"salt", salt}, {"cipher", base::ToHex(cipher)}});
}

// An entry that was stored unprotected reads as it is. One from another device reads as empty.
std::string Unprotect(const base::Json& entry) {
    if (!entry.IsObject()) return entry.AsString();
    // Bad hex and a failed decryption both end as an empty password, so the other account entries
    // still load.
    const std::string cipher = base::FromHex(entry["cipher"].Text()).value_or("");
    return base::AesEcbDecrypt(base::Sha256(DeviceKey() + entry["salt"].Text()), cipher).value_or("");
}

PlayerAccount ReadAccount(const base::Json& entries) {
    const std::optional<int> serverId = base::ParseInt(entries["ServerId"].Text());
    const auto isStored = [&](const char* name) { return entries.Has(name); };
    // All or nothing: if one entry is missing or ServerId is no number, the whole account reads as
    // empty instead of half filled.
    if (!serverId || !std::ranges::all_of(
                         std::array{"LoginName", "LoginPw", "OpenId", "ServerName", "ADData"}, isStored)) {
        return {};
    }
    return {.LoginName = entries["LoginName"].Text(),
            .LoginPw = Unprotect(entries["LoginPw"]),
            .OpenId = entries["OpenId"].Text(),
            .ServerId = *serverId,
            .ServerName = entries["ServerName"].Text(),
            .ADData = entries["ADData"].Text()};
}

GameInfoData ReadGameInfo(const base::Json& entries) {
    // Shows that the record came from a file; entries that are absent keep their defaults.
    GameInfoData info{.bInitialize = true};
    if (entries.Has("Version")) info.sVersion = entries["Version"].Text();
    if (const base::Json pass = entries["NewPlayerLevelPass"]) {
        const std::optional<int> value = base::ParseInt(pass.Text());
        // Load catches this and resets the whole record, so the version read above is dropped as
        // well.
        if (!value) throw std::runtime_error("NewPlayerLevelPass is not a number");
        info.nNewPlayerLevelPass = *value;
    }
    return info;
}

template <class Record>
void Load(const std::string& path, const char* recordName, Record (*read)(const base::Json&),
          Record& record) {
    try {
        // On first use an empty file is created and the record keeps the value it has.
        if (!base::FileExists(path)) return Write(path, "");
        const std::optional<std::string> bytes = base::ReadFile(path);
        // An empty file is what the first use leaves behind, so it is no error.
        if (bytes && bytes->empty()) return;
        // A file that exists but cannot be read goes on as an empty string, which holds no record
        // and so ends in the catch below.
        const base::Json entries = base::JsonFromBinary(bytes.value_or(""))[recordName];
        if (!entries.IsObject()) throw std::runtime_error(std::string("it holds no ") + recordName);
        record = read(entries);
    } catch (const std::exception& failure) {
        DebugManager::LogError("cannot read " + path + ": " + failure.what());
        // Clears what an earlier load or setter left, so values that do not match the file are not
        // kept.
        record = {};
    }
}

void Save(const std::string& path, const char* recordName, const base::Json& entries) {
    Write(path, base::JsonToBinary(base::Json::Object({{recordName, entries}})));
}

}  // namespace

UserDataManager& UserDataManager::GetInstance() {
    return base::FirstUse<UserDataManager>();
}

std::string UserDataManager::playerAccountFile() {
    return InDataFolder("playerAccount.save");
}
std::string UserDataManager::gameInfoDataFile() {
    return InDataFolder("gameInfoData.save");
}

void UserDataManager::LoadAllData() {
    // Each Load handles its own failure, so a damaged game info file does not stop the account
    // from loading.
    Load(gameInfoDataFile(), kGameInfoRecord, ReadGameInfo, gameInfoData_);
    Load(playerAccountFile(), kAccountRecord, ReadAccount, playerAccount_);
}

void UserDataManager::SavePlayerAccount() const {
    // ReadAccount needs each of these names. Renaming one here alone would make every stored
    // account read as empty.
    Save(playerAccountFile(), kAccountRecord,
         base::Json::Object({{"LoginName", playerAccount_.LoginName},
                             {"LoginPw", Protect(playerAccount_.LoginPw)},
                             {"OpenId", playerAccount_.OpenId},
                             {"ServerId", playerAccount_.ServerId},
                             {"ServerName", playerAccount_.ServerName},
                             {"ADData", playerAccount_.ADData}}));
}

void UserDataManager::SaveGameInfoData() const {
    Save(gameInfoDataFile(), kGameInfoRecord,
         base::Json::Object({{"Version", gameInfoData_.sVersion},
                             {"NewPlayerLevelPass", gameInfoData_.nNewPlayerLevelPass}}));
}

void UserDataManager::SetPlayerInfo(const std::string& name, const std::string& pw,
                                    const std::string& openId) {
    playerAccount_.LoginName = name;
    playerAccount_.LoginPw = pw;
    playerAccount_.OpenId = openId;
    // The record has changed by now, so if the write throws, memory holds the new values and the
    // file the old ones.
    SavePlayerAccount();
}

void UserDataManager::SetPlayerServerId(int serverId) {
    playerAccount_.ServerId = serverId;
    SavePlayerAccount();
}

void UserDataManager::SetPlayerADData(const std::string& data) {
    playerAccount_.ADData = data;
    SavePlayerAccount();
}

void UserDataManager::SetNewPlayerLevelPass() {
    gameInfoData_.nNewPlayerLevelPass = 1;
    SaveGameInfoData();
}

void UserDataManager::Clean() {
    // Removes the files only. The records in memory stay, as does device.key, and the next setter
    // writes its file again.
    base::RemoveFile(gameInfoDataFile());
    base::RemoveFile(playerAccountFile());
}

}  // namespace Tavrin
