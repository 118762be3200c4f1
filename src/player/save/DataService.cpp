#include "player/save/DataService.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "base/Crypto.h"
#include "base/Encoding.h"
#include "base/Files.h"
#include "base/Text.h"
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
// The longest name that the common file systems take.
constexpr size_t kMostKeyBytes = 255;
// What the game keeps in the data folder besides the accounts' folders, whether or not it is there yet.
constexpr auto kGameEntries = std::to_array<std::string_view>(
    {"account.json", "AssetBundle", "BundleCache", "device-id", "device.key", "gameInfoData.save",
     "HotUpdate", "incoming.sqlite3", "lock", "outLog.txt", "playerAccount.save", "preferences.json",
     "QorvDebugLog.txt", "Sceenshot.png", "upload.sqlite3"});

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
    // Whatever the link leads to is not the game's to change, nor to replace.
    SaveFiles::RequireNoLink(path);
    if (!base::FileExists(path)) throw SQLiteException::Damaged("the save is missing", SaveFault::missing);
    if (std::filesystem::file_size(path) < 2)
        throw SQLiteException::Damaged("the file is empty", SaveFault::empty);
}

// SQLite refuses a file that ends before the last of the pages that its first page counts. With the schema
// writable it opens it all the same, and tells that count.
bool IsCutShort(const std::string& path, const std::string& key) {
    try {
        SQLiteConnection file(path, key, SQLiteConnection::Access::ReadOnly);
        file.Execute("PRAGMA writable_schema = ON;");
        const uint64_t pages = std::stoull(file.ExecuteScalar("PRAGMA page_count;"));
        return pages * std::stoull(file.ExecuteScalar("PRAGMA page_size;")) >
               std::filesystem::file_size(path);
    } catch (const SQLiteException&) {
        return false;
    }
}

// Tells a file that was cut short from one whose pages were damaged in place.
SQLiteException AsFound(const SQLiteException& damage, const std::string& path, const std::string& key) {
    if (damage.Fault() != SaveFault::damagedPages || !IsCutShort(path, key)) return damage;
    return SQLiteException::Damaged(damage.what(), SaveFault::cutShort);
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

bool DataService::CanNameFolder(const std::string& accountKey) {
    if (!base::IsSinglePathElement(accountKey) || accountKey.size() > kMostKeyBytes) return false;
    // Some file systems ignore case.
    const auto isTaken = [&](std::string_view name) { return base::EqualsIgnoreCase(name, accountKey); };
    return !std::ranges::any_of(kGameEntries, isTaken) &&
           !base::FileExists(base::JoinPath(engine::Application::DataFolder(), accountKey));
}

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

DataService::DataService(const std::string& path, const std::string& key)
    : dbFilePath_(path), copies_(path, key) {
    copies_.KeepAsideWriteAheadLog();
    copies_.KeepAsideUnusableNote();
    // A new game is made only where it can replace no copy.
    if (!base::FileExists(path) && !copies_.Any()) CreateKeyedFile(path, key);
    try {
        OpenWhole(key);
    } catch (const SQLiteException& failure) {
        if (!failure.IsDamage()) throw;
        CloseDB();
        const SQLiteException damage = AsFound(failure, path, key);
        const bool restored = copies_.Restore(damage.Fault(), damage.what()).has_value();
        if (!restored && copies_.KeyOpensNone()) throw WrongSaveKey();
        if (!restored) throw damage;
        OpenWhole(key);
    }
    // A save written by an older game may still be readable by all.
    if (std::string error; !base::MakePrivate(path, &error)) engine::Log::Warning(error);
    if (GetDBVer().empty()) return;
    // The save opened, and plays on without its copies.
    try {
        SaveFiles::Copy(path, TempFileOf(path));
        copiedAtOpen_ = true;
    } catch (const LinkInTheWay& link) {
        engine::Log::Warning(fmt::format("{}: no copy of the save was made", link.what()));
        linkedCopy_ = TempFileOf(path);
    }
}

void DataService::OpenWhole(const std::string& key) {
    RequireFile(dbFilePath_);
    const bool journalBefore = base::FileExists(SaveFiles::JournalOf(dbFilePath_));
    connection_ = std::make_unique<SQLiteConnection>(dbFilePath_, key);
    // The first read takes back a write that a crash interrupted. Only then is the file fit to be checked.
    userVersion_ = connection_->UserVersion();
    engine::Log::Info(fmt::format("user_version = {}", userVersion_));
    CheckWhole(*connection_, journalBefore && !base::FileExists(SaveFiles::JournalOf(dbFilePath_)));
    if (GetDBVer().empty()) {
        // A save that never had a game must not take the place of the copies of one.
        if (copies_.Any()) throw SQLiteException::Damaged("the save holds no game", SaveFault::noGame);
    } else if (const std::string missing = MissingPart(*connection_); !missing.empty()) {
        // Filled in empty, it would replace the copies that still hold what it lost.
        throw SQLiteException::Damaged(missing, SaveFault::lacksTables);
    }
    connection_->ExecuteScalar("PRAGMA journal_mode = DELETE;");
}

DataService::DataService(const std::string& path) : dbFilePath_(path), copies_(path, {}) {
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

std::string DataService::MissingPart(SQLiteConnection& connection) {
    for (const auto& row : SQLiteData::BlankRows()) {
        const std::vector<std::string> present = connection.ColumnNames(row->TableName());
        if (present.empty()) return fmt::format("the table {} is missing", row->TableName());
        for (const SQLiteData::Column& column : row->Columns()) {
            if (std::ranges::find(present, column.name) == present.end())
                return fmt::format("the column {} of the table {} is missing", column.name, row->TableName());
        }
    }
    return {};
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
    try {
        SaveFiles::Copy(TempFileOf(dbFilePath_), BackupOf(dbFilePath_));
    } catch (const LinkInTheWay& link) {
        engine::Log::Warning(fmt::format("{}: the save was not copied there", link.what()));
        linkedCopy_ = BackupOf(dbFilePath_);
    }
    Conn().SetUserVersion(userVersion_ + 1);
    ++userVersion_;
}

void DataService::DailyBackupDB() {
    if (!copiedAtOpen_) return;
    const std::string folder = DailyFolderOf(dbFilePath_);
    SaveFiles::RequireNoLink(folder);
    const std::string today = base::JoinPath(folder, engine::Clock::Now().ToString("yyyyMMdd"));
    // Every file counts, but only one that the game wrote may go.
    if (base::ListFiles(folder).size() > kMostDailyCopies) {
        if (const std::optional<std::string> spare = copies_.SpareDailyFile()) base::RemoveFile(*spare);
    }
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
