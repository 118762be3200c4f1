#include "player/save/SQLiteConnection.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>

#include "player/save/SQLiteData.h"

namespace Tavrin {
namespace {

using Column = SQLiteData::Column;

// How long to wait for another process that is reading the file, such as a backup tool.
constexpr int kBusyTimeoutMs = 2000;
constexpr int kAllPages = -1;
// An extended result code keeps the primary one in its low byte.
constexpr int kPrimaryResult = 0xff;

const char* SqlType(const int*) {
    return "integer";
}
const char* SqlType(const bool*) {
    return "integer";
}
const char* SqlType(const int64_t*) {
    return "bigint";
}
const char* SqlType(const float*) {
    return "float";
}
const char* SqlType(const std::string*) {
    return "varchar(140)";
}

std::string Declaration(const Column& column) {
    const char* type = std::visit([](const auto* field) { return SqlType(field); }, column.field);
    return fmt::format(R"("{}" {})", column.name, type);
}

// Formats each column with its name as {0} and its parameter number as {1}, and joins them with commas.
std::string ListColumns(const std::vector<Column>& columns, const char* pattern, size_t first = 0) {
    std::vector<std::string> parts;
    for (size_t i = first; i < columns.size(); ++i) {
        parts.push_back(fmt::format(fmt::runtime(pattern), columns[i].name, i + 1));
    }
    return fmt::format("{}", fmt::join(parts, ", "));
}

std::string SelectFrom(const SQLiteData& row) {
    return fmt::format(R"(SELECT {} FROM "{}")", ListColumns(row.Columns(), R"("{0}")"), row.TableName());
}

std::string WhereKey(const SQLiteData& row) {
    return fmt::format(R"( WHERE "{}" = ?1)", row.Columns().front().name);
}

}  // namespace

SQLiteException SQLiteException::Damaged(const std::string& message, SaveFault fault) {
    SQLiteException damage(SQLITE_CORRUPT, message);
    damage.fault_ = fault;
    return damage;
}
SQLiteException SQLiteException::Misuse(const std::string& message) {
    return {SQLITE_MISUSE, message};
}
bool SQLiteException::IsDamage() const {
    return result_ == SQLITE_CORRUPT || result_ == SQLITE_NOTADB;
}
bool SQLiteException::IsUnreadable() const {
    return result_ == SQLITE_NOTADB;
}
bool SQLiteException::IsConstraint() const {
    return (result_ & kPrimaryResult) == SQLITE_CONSTRAINT;
}

base::FileFailure SQLiteException::DiskFailure() const {
    switch (result_ & kPrimaryResult) {
        case SQLITE_FULL: return base::FileFailure::noSpace;
        case SQLITE_READONLY:
        case SQLITE_PERM: return base::FileFailure::noPermission;
        default: return base::FailureOfErrno(systemError_);
    }
}

SaveFault SQLiteException::Fault() const {
    if (fault_) return *fault_;
    switch (result_ & kPrimaryResult) {
        case SQLITE_CORRUPT: return SaveFault::damagedPages;
        case SQLITE_NOTADB: return SaveFault::notASave;
        case SQLITE_CONSTRAINT: return SaveFault::refused;
        default: return FaultOf(DiskFailure());
    }
}

// A prepared statement. Parameters are numbered from 1 and result columns from 0.
class SQLiteConnection::Statement {
public:
    Statement(SQLiteConnection& owner, const std::string& sql, std::initializer_list<Value> values = {})
        : owner_(owner), handle_(nullptr, sqlite3_finalize) {
        sqlite3_stmt* prepared = nullptr;
        owner_.Check(sqlite3_prepare_v2(owner_.db_.get(), sql.c_str(), -1, &prepared, nullptr));
        handle_.reset(prepared);
        int index = 0;
        for (const Value& value : values) std::visit([&](const auto& held) { Bind(++index, held); }, value);
    }

    // Binds the row's leading columns, as many as the statement has parameters.
    Statement& BindRow(const SQLiteData& row) {
        const std::vector<Column> columns = row.Columns();
        for (int index = 1; index <= sqlite3_bind_parameter_count(handle_.get()); ++index) {
            std::visit([&](const auto* field) { Bind(index, *field); }, columns[index - 1].field);
        }
        return *this;
    }

    // True when a result row is ready.
    bool Step() {
        const int result = sqlite3_step(handle_.get());
        if (result != SQLITE_ROW && result != SQLITE_DONE) owner_.Check(result);
        return result == SQLITE_ROW;
    }

    // A column that was added after the row was written holds NULL, which reads as 0 or empty text.
    void ReadRow(SQLiteData& row) const {
        int index = 0;
        for (const Column& column : row.Columns()) {
            std::visit([&](auto* field) { Read(index++, *field); }, column.field);
        }
    }

    std::string Text(int index) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle_.get(), index));
        return text ? std::string(text, sqlite3_column_bytes(handle_.get(), index)) : std::string();
    }

private:
    void Bind(int index, std::integral auto value) {
        owner_.Check(sqlite3_bind_int64(handle_.get(), index, value));
    }
    void Bind(int index, double value) { owner_.Check(sqlite3_bind_double(handle_.get(), index, value)); }
    void Bind(int index, const std::string& value) {
        owner_.Check(sqlite3_bind_text(handle_.get(), index, value.data(), static_cast<int>(value.size()),
                                       SQLITE_TRANSIENT));
    }

    template <std::integral Number>
    void Read(int index, Number& value) const {
        value = static_cast<Number>(sqlite3_column_int64(handle_.get(), index));
    }
    void Read(int index, float& value) const {
        value = static_cast<float>(sqlite3_column_double(handle_.get(), index));
    }
    void Read(int index, std::string& value) const { value = Text(index); }

    SQLiteConnection& owner_;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> handle_;
};

SQLiteConnection::SQLiteConnection(const std::filesystem::path& path, const std::string& key, Access access)
    : db_(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int flags =
        access == Access::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int result = sqlite3_open_v2(path.c_str(), &opened, flags, nullptr);
    db_.reset(opened);
    Check(result);
    // Re-keying a new file reports success and leaves it plain, so new files are keyed like old ones.
    if (!key.empty()) Check(sqlite3_key(db_.get(), key.data(), static_cast<int>(key.size())));
    sqlite3_busy_timeout(db_.get(), kBusyTimeoutMs);
}

void SQLiteConnection::Check(int result) const {
    if (result == SQLITE_OK) return;
    throw SQLiteException(result, sqlite3_errmsg(db_.get()), db_ ? sqlite3_system_errno(db_.get()) : 0);
}

void SQLiteConnection::Execute(const std::string& sql, std::initializer_list<Value> values) {
    Statement statement(*this, sql, values);
    while (statement.Step()) {
    }
}

std::string SQLiteConnection::ExecuteScalar(const std::string& sql, std::initializer_list<Value> values) {
    Statement statement(*this, sql, values);
    return statement.Step() ? statement.Text(0) : std::string();
}

bool SQLiteConnection::InTransaction() const {
    return sqlite3_get_autocommit(db_.get()) == 0;
}

int SQLiteConnection::UserVersion() {
    return std::stoi(ExecuteScalar("PRAGMA user_version;"));
}

void SQLiteConnection::SetUserVersion(int version) {
    Execute(fmt::format("PRAGMA user_version = {};", version));
}

std::vector<std::string> SQLiteConnection::ColumnNames(const std::string& table) {
    constexpr int kNameColumn = 1;
    std::vector<std::string> names;
    Statement statement(*this, fmt::format(R"(PRAGMA table_info("{}");)", table));
    while (statement.Step()) names.push_back(statement.Text(kNameColumn));
    return names;
}

std::vector<std::string> SQLiteConnection::IntegrityProblems() {
    std::vector<std::string> problems;
    Statement statement(*this, "PRAGMA integrity_check;");
    try {
        while (statement.Step()) {
            if (std::string line = statement.Text(0); line != "ok") problems.push_back(std::move(line));
        }
    } catch (const SQLiteException& failure) {
        // A page that cannot be read ends the check after it has been named.
        if (problems.empty()) throw;
        problems.emplace_back(failure.what());
    }
    return problems;
}

void SQLiteConnection::CheckIntegrity() {
    if (const std::vector<std::string> problems = IntegrityProblems(); !problems.empty())
        throw SQLiteException::Damaged(problems.front());
}

void SQLiteConnection::BackupTo(SQLiteConnection& destination) {
    sqlite3* target = destination.db_.get();
    sqlite3_backup* backup = sqlite3_backup_init(target, "main", db_.get(), "main");
    if (!backup) throw SQLiteException(sqlite3_errcode(target), sqlite3_errmsg(target));
    const int result = sqlite3_backup_step(backup, kAllPages);
    sqlite3_backup_finish(backup);
    if (result != SQLITE_DONE) throw SQLiteException(result, sqlite3_errmsg(target));
}

void SQLiteConnection::ExportTo(const std::filesystem::path& path, const std::string& key) {
    const int version = UserVersion();
    Execute("ATTACH ?1 AS exported KEY ?2;", {path.string(), key});
    Execute("BEGIN;");
    Execute("SELECT sqlcipher_export('exported');");
    // The export leaves the user version behind.
    Execute(fmt::format("PRAGMA exported.user_version = {};", version));
    Execute("COMMIT;");
    Execute("DETACH exported;");
}

void SQLiteConnection::CreateTable(const SQLiteData& row) {
    const std::string table = row.TableName();
    const std::vector<Column> columns = row.Columns();
    const std::vector<std::string> present = ColumnNames(table);
    std::vector<std::string> missing;
    for (const Column& column : columns) {
        if (std::ranges::find(present, column.name) == present.end()) missing.push_back(Declaration(column));
    }
    if (present.empty()) {
        missing.front() += " primary key not null";
        Execute(fmt::format(R"(CREATE TABLE "{}" ({});)", table, fmt::join(missing, ", ")));
        return;
    }
    for (const std::string& column : missing)
        Execute(fmt::format(R"(ALTER TABLE "{}" ADD COLUMN {};)", table, column));
}

void SQLiteConnection::Insert(const SQLiteData& row) {
    const std::vector<Column> columns = row.Columns();
    const std::string sql = fmt::format(R"(INSERT INTO "{}" ({}) VALUES ({}))", row.TableName(),
                                        ListColumns(columns, R"("{0}")"), ListColumns(columns, "?{1}"));
    Statement(*this, sql).BindRow(row).Step();
}

void SQLiteConnection::Update(const SQLiteData& row) {
    const std::string sql = fmt::format(R"(UPDATE "{}" SET {})", row.TableName(),
                                        ListColumns(row.Columns(), R"("{0}" = ?{1})", 1));
    Statement(*this, sql + WhereKey(row)).BindRow(row).Step();
}

void SQLiteConnection::Delete(const SQLiteData& row) {
    Statement(*this, fmt::format(R"(DELETE FROM "{}")", row.TableName()) + WhereKey(row)).BindRow(row).Step();
}

bool SQLiteConnection::Find(SQLiteData& row) {
    Statement statement(*this, SelectFrom(row) + WhereKey(row));
    if (!statement.BindRow(row).Step()) return false;
    statement.ReadRow(row);
    return true;
}

std::vector<std::unique_ptr<SQLiteData>> SQLiteConnection::SelectAll(const RowFactory& makeRow) {
    std::vector<std::unique_ptr<SQLiteData>> rows;
    Statement statement(*this, SelectFrom(*makeRow()) + " ORDER BY rowid");
    while (statement.Step()) statement.ReadRow(*rows.emplace_back(makeRow()));
    return rows;
}

}  // namespace Tavrin
