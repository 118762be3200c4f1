#include "player/save/DataService.h"

#include <fmt/core.h>

#include <algorithm>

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
#include "player/save/SaveCopies.h"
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

// A save has its first page before it has its name, so an empty file under that name is never a new one.
void CreateKeyedFile(const std::string& path, const std::string& key) {
    const ScratchDatabase fresh(path + ".new");
    SQLiteConnection(fresh.Path(), key).SetUserVersion(0);
    fresh.MoveTo(path);
    engine::Log::Info(fmt::format("Create DB at {}", path));
}

// SQLite takes a file of under two bytes for a sound, empty database, which would be seeded anew.
void RequireFile(const std::string& path) {
    if (!base::FileExists(path)) throw SQLiteException::Damaged("the save is missing");
    if (std::filesystem::file_size(path) < 2) throw SQLiteException::Damaged("the file is empty");
}

bool IsIndexProblem(const std::string& problem) {
    static constexpr std::string_view kIndexProblems[] = {"missing from index", "wrong # of entries in index",
                                                          "non-unique entry in UNIQUE index"};
    return std::ranges::any_of(
        kIndexProblems, [&](std::string_view kind) { return problem.find(kind) != std::string::npos; });
}

// Indexes hold nothing that their tables lack, so damage confined to them is rebuilt. After a rollback it is
// not: the journal then belonged to another state of the file, and its tables are a mixture of two saves.
void CheckWhole(SQLiteConnection& save, bool rolledBack) {
    const std::vector<std::string> problems = save.IntegrityProblems();
    if (problems.empty()) return;
    if (rolledBack || !std::ranges::all_of(problems, IsIndexProblem)) {
        throw SQLiteException::Damaged(problems.front());
    }
    engine::Log::Warning(fmt::format("Rebuilding the save's indexes: {}", problems.front()));
    save.Execute("REINDEX;");
    save.CheckIntegrity();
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
    const SaveCopies copies(path, key);
    copies.KeepAsideWriteAheadLog();
    // A new game is made only where it can replace no copy.
    if (!base::FileExists(path) && !copies.Any()) CreateKeyedFile(path, key);
    try {
        OpenWhole(key, copies);
    } catch (const SQLiteException& failure) {
        if (!failure.IsDamage()) throw;
        CloseDB();
        restoration_ = copies.Restore(base::FileExists(path) ? failure.what() : "");
        if (!restoration_ && copies.KeyOpensNone()) throw WrongSaveKey();
        if (!restoration_) throw;
        OpenWhole(key, copies);
    }
    if (GetDBVer().empty()) return;
    SaveFiles::Copy(path, TempFileOf(path));
    copiedAtOpen_ = true;
}

void DataService::OpenWhole(const std::string& key, const SaveCopies& copies) {
    RequireFile(dbFilePath_);
    const bool journalBefore = base::FileExists(SaveFiles::JournalOf(dbFilePath_));
    connection_ = std::make_unique<SQLiteConnection>(dbFilePath_, key);
    // The first read takes back a write that a crash interrupted. Only then is the file fit to be checked.
    userVersion_ = connection_->UserVersion();
    engine::Log::Info(fmt::format("user_version = {}", userVersion_));
    CheckWhole(*connection_, journalBefore && !base::FileExists(SaveFiles::JournalOf(dbFilePath_)));
    // A save that never had a game must not take the place of the copies of one.
    if (GetDBVer().empty() && copies.Any()) throw SQLiteException::Damaged("the save holds no game");
    connection_->ExecuteScalar("PRAGMA journal_mode = DELETE;");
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
    return VersionIn(Conn());
}

std::string DataService::VersionIn(SQLiteConnection& connection) {
    ConfigInst row;
    row.name = kVersionEntry;
    return !connection.ColumnNames(row.TableName()).empty() && connection.Find(row) ? row.val : std::string();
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
