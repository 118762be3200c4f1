#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "base/Files.h"
#include "player/save/SaveFault.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Tavrin {

class SQLiteData;

// A failure of the database layer, with SQLite's result code.
class SQLiteException : public std::runtime_error {
public:
    // `systemError` is the errno of the file operation that failed, or 0.
    SQLiteException(int result, const std::string& message, int systemError = 0)
        : std::runtime_error(message), result_(result), systemError_(systemError) {}

    // A file that the game found unfit to be its save, for the reason named.
    static SQLiteException Damaged(const std::string& message, SaveFault fault = SaveFault::damagedPages);
    static SQLiteException Misuse(const std::string& message);

    int Result() const { return result_; }
    // The file is no database, is torn, or does not open with the key.
    bool IsDamage() const;
    // Its first page does not open with the key: another key, or no database at all.
    bool IsUnreadable() const;
    // A rule of the tables refused the change.
    bool IsConstraint() const;
    // Why a write failed, as far as the disk is the cause.
    base::FileFailure DiskFailure() const;
    // The kind of the fault, as the player is told it.
    SaveFault Fault() const;

private:
    int result_;
    int systemError_;
    std::optional<SaveFault> fault_;
};

// One open database file, plain or encrypted, and the mapping between its tables and the row structs.
// Values are always bound, never pasted into SQL. Every failure throws SQLiteException.
class SQLiteConnection {
public:
    using Value = std::variant<int64_t, double, std::string>;
    using RowFactory = std::function<std::unique_ptr<SQLiteData>()>;
    enum class Access { ReadWrite, ReadOnly };

    // Opens or creates the file; a read-only one must exist. The key is applied before first use; an empty
    // one means a plain file.
    explicit SQLiteConnection(const std::filesystem::path& path, const std::string& key = {},
                              Access access = Access::ReadWrite);

    void Execute(const std::string& sql, std::initializer_list<Value> values = {});
    // The first column of the first row, or empty text.
    std::string ExecuteScalar(const std::string& sql, std::initializer_list<Value> values = {});
    bool InTransaction() const;

    int UserVersion();
    void SetUserVersion(int version);
    // Empty when there is no such table.
    std::vector<std::string> ColumnNames(const std::string& table);
    // Reads every page and compares every index with its table: one line for each fault, none when whole.
    std::vector<std::string> IntegrityProblems();
    // Throws when IntegrityProblems finds any.
    void CheckIntegrity();

    // Copies page by page into a database that was opened with the same key.
    void BackupTo(SQLiteConnection& destination);
    // Writes the content and the user version to a new file under another key, or under none.
    void ExportTo(const std::filesystem::path& path, const std::string& key);

    // Creates the row's table, or adds the columns that it lacks.
    void CreateTable(const SQLiteData& row);
    void Insert(const SQLiteData& row);
    void Update(const SQLiteData& row);
    void Delete(const SQLiteData& row);
    // Fills the row whose key column is set. False when the table has no such row.
    bool Find(SQLiteData& row);
    // Every row of one table, oldest first.
    std::vector<std::unique_ptr<SQLiteData>> SelectAll(const RowFactory& makeRow);

private:
    class Statement;

    void Check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db_;
};

}  // namespace Tavrin
