#include "player/save/DataService.h"

#include <fmt/core.h>

#include "base/Crypto.h"
#include "base/Encoding.h"
#include "base/Files.h"
#include "data/store/DbTable.h"
#include "data/store/Tables.h"
#include "engine/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Settings.h"
#include "engine/time/Clock.h"
#include "player/account/TavrinClientManager.h"
#include "player/save/SQLiteConnection.h"
#include "player/save/SaveFiles.h"
#include "player/save/SaveRows.h"

namespace Tavrin {
namespace {

constexpr size_t kMostDailyCopies = 20;
constexpr const char* kVersionEntry = "ver";

std::string AccountKey() {
    return TavrinClientManager::instance()->GetAccountKey();
}

std::string TempFileOf(const std::string& database) {
    return database + ".tmp";
}
std::string BackupOf(const std::string& database) {
    return base::JoinPath(base::FolderOf(database), "backup");
}
std::string DailyFolderOf(const std::string& database) {
    return base::JoinPath(base::FolderOf(database), "daily");
}

bool HasBackups(const std::string& database) {
    return base::FileExists(TempFileOf(database)) || base::FileExists(BackupOf(database)) ||
           !base::ListFiles(DailyFolderOf(database)).empty();
}

// A save has its first page before it has its name, so an empty file under that name is never a new one.
void CreateKeyedFile(const std::string& path, const std::string& key) {
    const ScratchDatabase fresh(path + ".new");
    SQLiteConnection(fresh.Path(), key).SetUserVersion(0);
    fresh.MoveTo(path);
    engine::Log::Info(fmt::format("Create DB at {}", path));
}

// SQLite takes a file of under two bytes for a sound, empty database, which would be seeded anew.
void RefuseEmptiedFile(const std::string& path) {
    if (std::filesystem::file_size(path) < 2 && HasBackups(path)) {
        throw SQLiteException::Damaged("the file is empty");
    }
}

}  // namespace

std::string DataService::FolderOfAccount(const std::string& accountKey) {
    if (!base::IsSinglePathElement(accountKey))
        throw std::invalid_argument("the account key is no folder name");
    return base::JoinPath(engine::Application::DataFolder(), accountKey);
}

std::string DataService::DBFilePathOfAccount(const std::string& accountKey) {
    return base::JoinPath(FolderOfAccount(accountKey), DatabaseName);
}

std::string DataService::BackupAfterDownloadOfAccount(const std::string& accountKey) {
    return base::JoinPath(FolderOfAccount(accountKey), "backup.download");
}

std::string DataService::DBFileDir() {
    return FolderOfAccount(AccountKey());
}
std::string DataService::DBFilePath() {
    return DBFilePathOfAccount(AccountKey());
}
std::string DataService::DBTempFilePath() {
    return TempFileOf(DBFilePath());
}
std::string DataService::BackupFilePath() {
    return BackupOf(DBFilePath());
}
std::string DataService::DailyBackupDirectory() {
    return DailyFolderOf(DBFilePath());
}
std::string DataService::BackupFilePathAfterDownload() {
    return BackupAfterDownloadOfAccount(AccountKey());
}

std::string DataService::GenerateDBKey(const std::string& accountKey) {
    const std::string phrase = engine::Settings::Get("saveKeyPhrase");
    // A save made without the phrase could not be opened once the setting is back.
    if (phrase.empty()) throw std::runtime_error("the setting saveKeyPhrase is missing");
    return ByteArrayToString(base::Sha1(accountKey + phrase));
}

std::string DataService::ByteArrayToString(std::string_view bytes) {
    return base::ToHex(bytes);
}

void DataService::CreateDataBaseFile(const std::string& path) {
    SQLiteConnection{path};
}

DataService::DataService(const std::string& path, const std::string& key) : dbFilePath_(path) {
    if (!base::FileExists(path)) CreateKeyedFile(path, key);
    RefuseEmptiedFile(path);
    connection_ = std::make_unique<SQLiteConnection>(path, key);
    // The first read takes back a write that a crash interrupted. Only then is the file fit to be copied.
    userVersion_ = connection_->UserVersion();
    engine::Log::Info(fmt::format("user_version = {}", userVersion_));
    connection_->CheckIntegrity();
    if (GetDBVer().empty()) return;
    SaveFiles::Copy(path, TempFileOf(path));
    copiedAtOpen_ = true;
}

DataService::DataService(const std::string& path) : dbFilePath_(path) {
    base::CreateFolders(base::FolderOf(path));
    connection_ = std::make_unique<SQLiteConnection>(path);
}

DataService::~DataService() = default;

SQLiteConnection& DataService::Conn() {
    if (!connection_) throw SQLiteException::Misuse("the save is closed");
    return *connection_;
}

void DataService::CreateUpdateDB() {
    for (const auto& row : SQLiteData::BlankRows()) {
        Conn().CreateTable(*row);
        // A record class that was read before sign-in has left an empty stand-in under the name.
        Tables::removeTable(row->TableName());
        Tables::addTable(std::make_shared<DbTable>(row->TableName()));
    }
}

std::string DataService::GetDBVer() {
    ConfigInst row;
    row.name = kVersionEntry;
    return !Conn().ColumnNames(row.TableName()).empty() && Conn().Find(row) ? row.val : std::string();
}

void DataService::UpdateVer(const std::string& version) {
    ConfigInst row;
    row.name = kVersionEntry;
    const bool stored = Conn().Find(row);
    row.val = version;
    stored ? Conn().Update(row) : Conn().Insert(row);
}

void DataService::BackupDB() {
    if (!copiedAtOpen_) return;
    SaveFiles::Copy(TempFileOf(dbFilePath_), BackupOf(dbFilePath_));
    Conn().SetUserVersion(userVersion_ + 1);
    ++userVersion_;
}

void DataService::DailyBackupDB() {
    if (!copiedAtOpen_) return;
    const std::string folder = DailyFolderOf(dbFilePath_);
    const std::string today = base::JoinPath(folder, engine::Clock::Now().ToString("yyyyMMdd"));
    // The names are dates, so the first is the oldest.
    const std::vector<std::string> copies = base::ListFiles(folder);
    if (copies.size() > kMostDailyCopies) base::RemoveFile(copies.front());
    if (!base::FileExists(today)) SaveFiles::Copy(TempFileOf(dbFilePath_), today);
}

void DataService::HotBackupDB(const std::string& filePath) {
    const ScratchDatabase copy(filePath + ".new");
    {
        SQLiteConnection destination(copy.Path(), GenerateDBKey(AccountKey()));
        Conn().BackupTo(destination);
    }
    copy.MoveTo(filePath);
    engine::Log::Info(fmt::format("热备份存档：{}", filePath));
}

void DataService::CloseDB() {
    connection_.reset();
}

}  // namespace Tavrin
