#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Owner.h"
#include "engine/storage/SaveFile.h"

namespace engine {

/// Saved progress: named integers, floats and texts. Reads and writes go to memory, and all the writes of one frame
/// reach the disk together or not at all. No operation fails: trouble with the disk is logged and play goes on.
class KeyValueStore {
public:
    /// The store of the running game, `Service<KeyValueStore>()`: save.db in the data folder, committed every frame.
    KeyValueStore();
    /// A store on any file, committed by hand. A damaged file is set aside. Without a path nothing is kept.
    explicit KeyValueStore(std::string path);
    ~KeyValueStore();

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

    /// Writes what has changed in one durable transaction. After a failure the changes are kept for the next try.
    bool Commit();

private:
    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, SavedValue value);
    void Load();
    void Open();
    void SetDamagedFileAside(std::string_view fault);
    void CommitFrame();

    std::string _path;
    std::unique_ptr<SaveFile> _file;
    SavedEntries _entries;
    SavedChanges _changes;
    bool _isFailing = false;
    int _framesUntilRetry = 0;
    Lifeline _lifeline;
};

}  // namespace engine
