#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace engine {

/// A stored value. The empty alternative stands for a kind the game never writes, such as a blob.
using SavedValue = std::variant<std::monostate, std::int64_t, double, std::string>;
using SavedEntries = std::map<std::string, SavedValue, std::less<>>;
/// New values by key; no value deletes the key.
using SavedChanges = std::map<std::string, std::optional<SavedValue>, std::less<>>;

/// Why a save file could not be read or written.
struct SaveFileError : std::runtime_error {
    SaveFileError(const std::string& what, bool isDamage, bool isHeld = false)
        : std::runtime_error(what), IsDamage(isDamage), IsHeld(isHeld) {}

    bool IsDamage;  ///< the contents are at fault, not the disk, a lock or a permission
    bool IsHeld;    ///< another process holds a lock on the file
};

/// The SQLite database behind the key-value store. Every operation throws SaveFileError when it fails.
class SaveFile {
public:
    /// Opens the file, or creates it. A lock held by another process fails an operation after the wait given.
    explicit SaveFile(const std::string& path, int lockWaitMilliseconds = 0);

    /// How long an operation waits for another process's lock before it fails.
    void SetLockWait(int milliseconds);

    /// Checks the whole file and reads every entry.
    SavedEntries ReadAll();

    /// One durable transaction: after a crash or a failure the file holds all of the changes or none.
    void Write(const SavedChanges& changes);

private:
    void Execute(const char* sql);
    void Apply(const SavedChanges& changes);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database;
};

}  // namespace engine
