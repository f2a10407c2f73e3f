#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Owner.h"
#include "engine/storage/SaveFile.h"

namespace engine {

/// Saved progress: named integers, floats and texts. Reads and writes go to memory, and all the writes of one frame
/// reach the disk together or not at all. No operation fails: trouble with the disk is logged, play goes on, and the
/// changes wait in memory until the file can be opened and written again. No frame waits for another process's lock.
class KeyValueStore {
public:
    /// The store of the running game, `Service<KeyValueStore>()`: save.db in the data folder, committed every frame.
    KeyValueStore();
    /// A store on any file, committed by hand. A damaged file is set aside. Without a path nothing is kept.
    explicit KeyValueStore(std::string path);
    /// Commits, waiting a moment for a lock or a disk to clear, and logs an error for any change that is then lost.
    ~KeyValueStore();

    /// Whether changes are kept for a file that cannot be opened or written at present.
    bool IsFailing() const { return !_path.empty() && (!_file || _isFailing); }

    bool HasKey(std::string_view key) const { return _entries.contains(key); }

    /// Each gives the fallback when the key is absent or holds another kind of value.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, std::int64_t{value}); }
    void SetFloat(std::string_view key, float value) { Set(key, double{value}); }
    void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes what has changed in one durable transaction, opening the file first if it could not be opened before.
    /// After a failure the changes are kept for the next try. Waits this long for another process's lock.
    bool Commit(int lockWaitMilliseconds = 0);

private:
    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, SavedValue value);
    bool TryOpen(int lockWaitMilliseconds);
    void Open(int lockWaitMilliseconds);
    void Adopt(SavedEntries saved);
    void SetDamagedFileAside(std::string_view fault);
    void ReportFailure(std::string_view fault);
    void CommitFrame();
    void CommitBeforeQuitting();

    std::string _path;
    std::unique_ptr<SaveFile> _file;
    SavedEntries _entries;
    SavedChanges _changes;
    bool _isFailing = false;
    int _framesUntilRetry = 0;
    int _framesBetweenRetries = 0;  ///< grows while the trouble lasts
    Lifeline _lifeline;
};

}  // namespace engine
