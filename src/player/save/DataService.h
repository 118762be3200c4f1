#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "player/save/SaveCopies.h"

namespace Tavrin {

class SQLiteConnection;

// No file of the save opens with its key, though each looks whole: the key phrase has changed.
class WrongSaveKey : public std::runtime_error {
public:
    WrongSaveKey() : std::runtime_error("neither the save nor any copy of it opens with the key") {}
};

// The encrypted database of one account, the files of its folder and its backups.
// Failures of the database throw SQLiteException, and failures of a copy std::runtime_error.
class DataService {
public:
    static constexpr std::string_view DatabaseName = "tavrin";

    // Whether the key can name the account's folder: a plain name that the file system takes, that nothing of
    // the game's own in the data folder goes by, in any case, and that no file there has.
    static bool CanNameFolder(const std::string& accountKey);
    // Throws std::invalid_argument unless the key is one plain path element.
    static std::string FolderOfAccount(const std::string& accountKey);
    static std::string DBFilePathOfAccount(const std::string& accountKey);
    static std::string BackupAfterDownloadOfAccount(const std::string& accountKey);

    // The files of the signed-in account.
    static std::string DBFileDir();
    static std::string DBFilePath();
    static std::string DBTempFilePath();
    static std::string BackupFilePath();
    static std::string DailyBackupDirectory();
    static std::string BackupFilePathAfterDownload();

    // The 40 hexadecimal digits that unlock an account's database. Never log them.
    static std::string GenerateDBKey(const std::string& accountKey);
    static std::string ByteArrayToString(std::string_view bytes);
    static void CreateDataBaseFile(const std::string& path);

    // Opens a save, or creates it where no copy of one is there. A save is sound when every page and every
    // index is whole, and a game in it has all its tables and columns; damaged indexes are rebuilt. A sound
    // save is copied aside for the backups. One that is missing or damaged is replaced by its newest sound
    // copy and kept aside, or, with no sound copy, throws and is left as it is: WrongSaveKey when the key
    // opens none of the files.
    DataService(const std::string& path, const std::string& key);
    // Opens or creates a plain database.
    explicit DataService(const std::string& path);
    ~DataService();

    bool IsOpen() const { return connection_ != nullptr; }
    // Throws once the database is closed.
    SQLiteConnection& Conn();
    const std::string& DbFilePath() const { return dbFilePath_; }
    int UserVersion() const { return userVersion_; }
    // Each time the save had to be replaced by one of its copies, at this open or at an earlier one that
    // ended before the player was told, the earliest first.
    std::vector<Restoration> Restored() const { return copies_.Untold(); }
    void ForgetRestoration() const { copies_.ForgetUntold(); }

    // Creates or completes the sixteen tables and registers their mirrors.
    void CreateUpdateDB();
    // The content version that the save last saw; empty until it has been seeded.
    std::string GetDBVer();
    static std::string VersionIn(SQLiteConnection& connection);
    // The first table or column that every game of this version holds and this database lacks, as a reason
    // for the player; empty when it lacks none.
    static std::string MissingPart(SQLiteConnection& connection);
    // Writes the database only, not its mirror.
    void UpdateVer(const std::string& version);

    // The copy of the save that a link in its place kept from being written at this open: tavrin.tmp, of
    // which the others are made, or the backup. Empty when there was none.
    const std::string& LinkedCopy() const { return linkedCopy_; }
    void ForgetLinkedCopy() { linkedCopy_.clear(); }

    // Both keep the save as it was before this open. The user version counts the starts, so the copies can
    // be told apart by the order in which they were written.
    void BackupDB();
    void DailyBackupDB();
    // An encrypted copy of the save as it is now.
    void HotBackupDB(const std::string& filePath);

    void CloseDB();

private:
    // Throws when the file is missing, damaged beyond its indexes, or empty beside copies of a game.
    void OpenWhole(const std::string& key);

    std::unique_ptr<SQLiteConnection> connection_;
    std::string dbFilePath_;
    SaveCopies copies_;
    int userVersion_ = 0;
    bool copiedAtOpen_ = false;
    std::string linkedCopy_;
};

}  // namespace Tavrin
