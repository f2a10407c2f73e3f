#include "engine/storage/SaveFile.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <cstring>
#include <filesystem>
#include <string_view>

namespace engine {
namespace {

/// The library says only "disk I/O error" or "unable to open database file" when the file, or the journal beside it
/// that each write makes, cannot be had; this says which file and why.
std::string FileFault(sqlite3* database) {
    const char* name = sqlite3_db_filename(database, "main");
    if (!name || !*name) return {};
    for (const std::string& path : {std::string(name), std::string(name) + "-journal"}) {
        std::error_code ignored;
        const std::filesystem::file_status status = std::filesystem::symlink_status(path, ignored);
        if (std::filesystem::is_directory(status)) return path + " is a folder, not a file";
        if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
            return path + " is not a plain file";
    }
    const int system = sqlite3_system_errno(database);
    return system ? fmt::format("{}: {}", name, std::strerror(system)) : "";
}

[[noreturn]] void Fail(sqlite3* database) {
    const int code = sqlite3_errcode(database);
    std::string message = sqlite3_errmsg(database);
    if (code == SQLITE_IOERR || code == SQLITE_CANTOPEN || code == SQLITE_READONLY) {
        if (const std::string fault = FileFault(database); !fault.empty()) message = fault + " (" + message + ")";
    }
    // Our statements are fixed, so a plain SQL error means that the table is not the one we made.
    throw SaveFileError(message, code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR,
                        code == SQLITE_BUSY || code == SQLITE_LOCKED);
}

/// A prepared statement. Bound texts must outlive the step that uses them.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) : _database(database) {
        Check(sqlite3_prepare_v2(database, sql, -1, &_statement, nullptr));
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(_statement); }

    void Bind(int index, std::monostate) { Check(sqlite3_bind_null(_statement, index)); }
    void Bind(int index, std::int64_t value) { Check(sqlite3_bind_int64(_statement, index, value)); }
    void Bind(int index, double value) { Check(sqlite3_bind_double(_statement, index, value)); }
    void Bind(int index, const std::string& value) {
        Check(sqlite3_bind_text64(_statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    /// True while there is a row to read. After the last one the statement can be bound and run again.
    bool Step() {
        const int code = sqlite3_step(_statement);
        if (code == SQLITE_ROW) return true;
        if (code != SQLITE_DONE) Fail(_database);
        sqlite3_reset(_statement);
        return false;
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
        return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(_statement, column))) : "";
    }

    SavedValue Value(int column) const {
        switch (sqlite3_column_type(_statement, column)) {
            case SQLITE_INTEGER: return static_cast<std::int64_t>(sqlite3_column_int64(_statement, column));
            case SQLITE_FLOAT: return sqlite3_column_double(_statement, column);
            case SQLITE_TEXT: return Text(column);
            default: return {};
        }
    }

private:
    void Check(int code) const {
        if (code != SQLITE_OK) Fail(_database);
    }

    sqlite3* _database;
    sqlite3_stmt* _statement = nullptr;
};

}  // namespace

SaveFile::SaveFile(const std::string& path, int lockWaitMilliseconds) : _database(nullptr, sqlite3_close) {
    sqlite3* database = nullptr;
    const int code = sqlite3_open(path.c_str(), &database);
    _database.reset(database);
    if (code != SQLITE_OK) Fail(database);
    // The pragma below reads the file's schema already, so another process's lock is met here first.
    SetLockWait(lockWaitMilliseconds);

    // A rollback journal keeps the whole save in one file; EXTRA also syncs the journal's removal, which is the commit.
    Execute("PRAGMA synchronous = EXTRA");
}

void SaveFile::SetLockWait(int milliseconds) {
    sqlite3_busy_timeout(_database.get(), milliseconds);
}

SavedEntries SaveFile::ReadAll() {
    if (Statement check(_database.get(), "PRAGMA integrity_check(1)"); check.Step() && check.Text(0) != "ok")
        throw SaveFileError(check.Text(0), true);
    Execute("CREATE TABLE IF NOT EXISTS entries(key TEXT PRIMARY KEY, value)");

    SavedEntries entries;
    Statement select(_database.get(), "SELECT key, value FROM entries");
    while (select.Step()) entries.emplace(select.Text(0), select.Value(1));
    return entries;
}

void SaveFile::Write(const SavedChanges& changes) {
    Execute("BEGIN IMMEDIATE");
    try {
        Apply(changes);
        Execute("COMMIT");
    } catch (...) {
        // Some failures roll back by themselves, so this one's result says nothing.
        sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void SaveFile::Apply(const SavedChanges& changes) {
    Statement replace(_database.get(), "REPLACE INTO entries(key, value) VALUES(?, ?)");
    Statement remove(_database.get(), "DELETE FROM entries WHERE key = ?");
    for (const auto& [key, value] : changes) {
        Statement& statement = value ? replace : remove;
        statement.Bind(1, key);
        if (value) std::visit([&](const auto& held) { statement.Bind(2, held); }, *value);
        statement.Step();
    }
}

void SaveFile::Execute(const char* sql) {
    if (sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(_database.get());
}

}  // namespace engine
