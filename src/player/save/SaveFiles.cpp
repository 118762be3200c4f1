#include "player/save/SaveFiles.h"

#include <fmt/core.h>

#include "base/Files.h"
#include "core/DebugManager.h"
#include "engine/Log.h"
#include "engine/platform/Application.h"
#include "player/save/DBManager.h"
#include "player/save/DataService.h"
#include "player/save/SQLiteConnection.h"
#include "player/save/SaveRows.h"

namespace Tavrin {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kPlainHeader = "SQLite format 3\0"sv;
const std::string kNoKey;

void RemoveDatabase(const std::string& path) {
    base::RemoveFile(path);
    base::RemoveFile(SaveFiles::JournalOf(path));
}

// Outside the account's folder, whose existence tells the login screen that there is a game to continue.
std::string IncomingPath() {
    return base::JoinPath(engine::Application::DataFolder(), "incoming.sqlite3");
}

// Writes a sound database to `to` under another key, and returns its user version.
int Convert(const std::string& from, const std::string& fromKey, const std::string& to,
            const std::string& toKey) {
    const ScratchDatabase converted(to + ".converted");
    int version = 0;
    {
        SQLiteConnection source(from, fromKey);
        version = source.UserVersion();
        engine::Log::Info(fmt::format("user_version = {}", version));
        source.CheckIntegrity();
        source.ExportTo(converted.Path(), toKey);
    }
    converted.MoveTo(to);
    return version;
}

void RequireFile(const std::string& path) {
    if (base::FileExists(path)) return;
    const std::string message = fmt::format("找不到文件：{}", path);
    DebugManager::LogError(message);
    throw std::runtime_error(message);
}

// SQLite reads a cut-off last page as zeros, so the length is checked as well.
void RequireWholeSave(const std::string& plainPath, size_t length) {
    SQLiteConnection save(plainPath);
    const size_t pages = std::stoull(save.ExecuteScalar("PRAGMA page_count;"));
    if (pages * std::stoull(save.ExecuteScalar("PRAGMA page_size;")) > length) {
        throw SQLiteException::Damaged("the file is cut off", SaveFault::cutShort);
    }
    if (save.ColumnNames(ConfigInst().TableName()).empty()) {
        throw SQLiteException::Damaged("the database is not a save", SaveFault::noGame);
    }
    // Installed, it would be found damaged at the next start, and the copies of the old save would replace
    // it.
    if (const std::string missing = DataService::MissingPart(save); !missing.empty()) {
        throw SQLiteException::Damaged(missing, SaveFault::lacksTables);
    }
}

// The first read lets SQLite take back a write that a crash interrupted, which makes the file whole. Gives
// the save's count of starts, or 0 when it is damaged.
int FinishInterruptedWrite(const std::string& path, const std::string& key) {
    try {
        return SQLiteConnection(path, key).UserVersion();
    } catch (const SQLiteException& failure) {
        // A download is how a damaged save gets replaced.
        if (!failure.IsDamage()) throw;
        return 0;
    }
}

// A save from elsewhere goes on from the count of starts of the one it replaces, so that its copies count as
// written after those of the old one.
void CountOnFrom(int starts, const std::string& path, const std::string& key) {
    SQLiteConnection save(path, key);
    if (save.UserVersion() < starts) save.SetUserVersion(starts);
}

void Install(const ScratchDatabase& incoming, const std::string& accountKey) {
    const std::string path = DataService::DBFilePathOfAccount(accountKey);
    if (base::FileExists(path)) {
        const std::string key = DataService::GenerateDBKey(accountKey);
        CountOnFrom(FinishInterruptedWrite(path, key), incoming.Path(), key);
        SaveFiles::Copy(path, DataService::BackupAfterDownloadOfAccount(accountKey));
    }
    incoming.MoveTo(path);
    // Closing comes last, so that any failure leaves the game running on the old save.
    if (DBManager::IsOpen() && DBManager::GetDataService()->DbFilePath() == path) DBManager::CloseDB();
}

}  // namespace

// SQLite would make a new file readable by all; an empty one is an empty database, and keeps its mode.
ScratchDatabase::ScratchDatabase(std::string path) : path_(std::move(path)) {
    RemoveDatabase(path_);
    if (std::string error; !base::WritePrivateFileAtomic(path_, "", &error)) throw std::runtime_error(error);
}

ScratchDatabase::~ScratchDatabase() {
    RemoveDatabase(path_);
}

void ScratchDatabase::MoveTo(const std::string& destination) const {
    SaveFiles::RequireNoLink(destination);
    base::CreateFolders(base::FolderOf(destination));
    // SQLite would play the old file's journal into the new one.
    if (!base::RemoveFile(SaveFiles::JournalOf(destination)))
        throw std::runtime_error("cannot remove " + SaveFiles::JournalOf(destination));
    if (std::string error; !base::RenameDurably(path_, destination, &error)) throw std::runtime_error(error);
}

std::string SaveFiles::JournalOf(const std::string& database) {
    return database + "-journal";
}

void SaveFiles::Copy(const std::string& from, const std::string& to) {
    RequireNoLink(to);
    if (std::string error; !base::CopyPrivateFileAtomic(from, to, &error)) throw std::runtime_error(error);
}

void SaveFiles::RequireNoLink(const std::string& path) {
    if (base::IsLink(path)) throw LinkInTheWay(path);
}

// A file that cannot be made plain is an error, not a result: sent as it is, it would come back from the
// server as a save that nothing opens.
int SaveFiles::ProcessBeforeEncrypt(const std::string& dbFilePath, const std::string& key) {
    RequireFile(dbFilePath);
    // A wrong key fails this first read, and reporting that is the caller's.
    SQLiteConnection(dbFilePath, key).UserVersion();
    try {
        return Convert(dbFilePath, key, dbFilePath, kNoKey);
    } catch (const std::exception& failure) {
        DebugManager::LogError(fmt::format("给数据库文件{}解密失败：{}", dbFilePath, failure.what()));
        throw;
    }
}

void SaveFiles::Encrypt(const std::string& dbFilePath, const std::string& key) {
    if (!base::FileExists(dbFilePath))
        return DebugManager::LogError(fmt::format("文件不存在：{}", dbFilePath));
    Convert(dbFilePath, kNoKey, dbFilePath, key);
}

// The plain copy never outlives the call, even when it cannot be read: the save stays encrypted on the
// device.
std::string SaveFiles::ReadDecrypted(const std::string& dbFilePath, const std::string& key) {
    const ScratchDatabase copy(dbFilePath + ".upload");
    Copy(dbFilePath, copy.Path());
    ProcessBeforeEncrypt(copy.Path(), key);
    std::string error;
    std::optional<std::string> bytes = base::ReadFile(copy.Path(), &error);
    if (!bytes) throw std::runtime_error(fmt::format("加载本地文件{}失败:{} ", copy.Path(), error));
    return std::move(*bytes);
}

void SaveFiles::InstallDownload(std::string_view bytes, const std::string& accountKey) {
    if (!bytes.starts_with(kPlainHeader))
        throw SQLiteException::Damaged("the file is not a database", SaveFault::notASave);
    const ScratchDatabase incoming(IncomingPath());
    if (std::string error; !base::WritePrivateFileAtomic(incoming.Path(), bytes, &error))
        throw std::runtime_error(error);
    RequireWholeSave(incoming.Path(), bytes.size());
    Encrypt(incoming.Path(), DataService::GenerateDBKey(accountKey));
    Install(incoming, accountKey);
}

void SaveFiles::InstallCopy(const std::string& fromAccountKey, const std::string& toAccountKey) {
    const std::string source = DataService::DBFilePathOfAccount(fromAccountKey);
    RequireFile(source);
    const ScratchDatabase incoming(source + ".wechat");
    Convert(source, DataService::GenerateDBKey(fromAccountKey), incoming.Path(),
            DataService::GenerateDBKey(toAccountKey));
    Install(incoming, toAccountKey);
}

}  // namespace Tavrin
