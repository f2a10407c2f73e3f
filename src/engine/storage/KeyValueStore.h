#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Owner.h"
#include "engine/storage/SaveFile.h"

namespace engine {

/// Saved progress: named integers, floats and texts. Reads and writes go to memory, and all the writes of one frame
/// reach the disk together or not at all. No operation fails: trouble with the disk is logged, play goes on, and the
/// changes wait in memory until the file can be opened and written again. No frame waits for another process's lock.
///
/// A run never writes into a save a value that it did not build on what that save held. So a run that used the store
/// while the save could not be read, and then finds a save with entries, is kept off that file until it ends: the file
/// is left whole, and the run goes on as one that is not saved. A save found empty takes what the run did.
class KeyValueStore {
public:
    /// The store of the running game, `Service<KeyValueStore>()`: save.db in the data folder, committed every frame.
    KeyValueStore();
    /// A store on any file, committed by hand. A damaged file is set aside. Without a path nothing is kept.
    explicit KeyValueStore(std::string path);
    /// Commits, waiting a moment for a lock or a disk to clear, and logs an error for any change that is then lost.
    ~KeyValueStore();

    /// Whether changes are kept for a file that cannot be opened or written at present, or never will be.
    bool IsFailing() const { return !_path.empty() && (!_file || _isFailing); }
    /// Whether the save has not been read yet because another process holds it. Whatever waits for it must not use
    /// the store meanwhile, or the save it then finds is out of the run's reach.
    bool IsHeld() const { return _isHeld && !_file && !_isDetached; }
    /// Whether the run is kept off its save for good, by Detach or by its use of the store before the save was read.
    bool IsDetached() const { return _isDetached; }

    /// Tries at once to read a save that could not be read before, waiting this long for another process's lock, and
    /// says whether the save is now read.
    bool TryRead(int lockWaitMilliseconds = 0);
    /// Plays the rest of the run without the save: the file is not read or written again, and is left as it is.
    void Detach();

    bool HasKey(std::string_view key) const;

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
    void Use(std::string_view key) const;
    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, SavedValue value);
    bool TryOpen(int lockWaitMilliseconds);
    void Open(int lockWaitMilliseconds);
    void KeepOff(std::string_view why, LogLevel level);
    void SetDamagedFileAside(std::string_view fault);
    /// Says once why the store cannot save for now. A save that another process holds is a wait, which the game
    /// handles, and so a warning; a fault of another kind, which no wait mends, is an error.
    void ReportFailure(std::string_view fault, bool isHeld = false);
    void CommitFrame();
    void CommitBeforeQuitting();

    std::string _path;
    std::unique_ptr<SaveFile> _file;
    SavedEntries _entries;
    SavedChanges _changes;
    bool _isFailing = false;
    bool _isFaultTold = false;  ///< an error has said why, since the store last saved
    bool _isHeld = false;       ///< the last try to read the save found another process's lock
    bool _isDetached = false;   ///< the save is out of this run's reach until it ends
    /// The first key that the run used before its save was read; none while the run has not.
    mutable std::optional<std::string> _usedUnread;
    int _framesUntilRetry = 0;
    int _framesBetweenRetries = 0;  ///< grows while the trouble lasts
    Lifeline _lifeline;
};

}  // namespace engine
