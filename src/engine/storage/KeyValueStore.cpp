#include "engine/storage/KeyValueStore.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>
#include <utility>

#include "engine/core/Phase.h"
#include "engine/runtime/Engine.h"
#include "engine/storage/DataFolderLock.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// A failing disk can be slow to say so; asking it every frame would stall play. The wait doubles from the first to
/// the last while the trouble lasts.
constexpr int FirstFramesBetweenRetries = 30;
constexpr int LastFramesBetweenRetries = 600;
/// A launch can spare a moment for another process to finish with the file; a frame cannot.
constexpr int LaunchLockWaitMilliseconds = 250;
/// How long quitting goes on trying to save what is left.
constexpr std::chrono::milliseconds QuittingWait(2000);
constexpr std::chrono::milliseconds QuittingRetry(100);

std::string SavePath() {
    const std::string& folder = Engine::Options().DataFolder;
    return folder.empty() ? "" : folder + "/save.db";
}

}  // namespace

KeyValueStore::KeyValueStore() : KeyValueStore(SavePath()) {
    OnPhase(Phase::Commit).Add({_lifeline, [this] { CommitFrame(); }});
}

KeyValueStore::KeyValueStore(std::string path) : _path(std::move(path)) {
    if (!_path.empty()) TryOpen(LaunchLockWaitMilliseconds);
}

KeyValueStore::~KeyValueStore() {
    CommitBeforeQuitting();
}

/// What the run reads or writes before its save was read is built on nothing, or on defaults, and the components that
/// read it keep their copy and write it back later; so a use marks the run as one that the save must not take in.
void KeyValueStore::Use(std::string_view key) const {
    if (!_path.empty() && !_file && !_isDetached && !_usedUnread) _usedUnread.emplace(key);
}

bool KeyValueStore::HasKey(std::string_view key) const {
    Use(key);
    return _entries.contains(key);
}

template <class T>
const T* KeyValueStore::Find(std::string_view key) const {
    Use(key);
    const auto entry = _entries.find(key);
    return entry == _entries.end() ? nullptr : std::get_if<T>(&entry->second);
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
    const auto* value = Find<std::int64_t>(key);
    return value && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float KeyValueStore::GetFloat(std::string_view key, float fallback) const {
    const auto* value = Find<double>(key);
    return value ? static_cast<float>(*value) : fallback;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void KeyValueStore::Set(std::string_view key, SavedValue value) {
    Use(key);
    const auto [entry, isNew] = _entries.try_emplace(std::string(key));
    if (!isNew && entry->second == value) return;
    entry->second = value;
    _changes[entry->first] = std::move(value);
}

void KeyValueStore::DeleteKey(std::string_view key) {
    Use(key);
    std::string name(key);
    if (_entries.erase(name) > 0) _changes[std::move(name)].reset();
}

void KeyValueStore::DeleteAll() {
    Use({});
    for (const auto& [key, value] : std::exchange(_entries, {})) _changes[key].reset();
}

bool KeyValueStore::TryRead(int lockWaitMilliseconds) {
    if (!_file && !_isDetached) Commit(lockWaitMilliseconds);
    return _file != nullptr;
}

void KeyValueStore::Detach() {
    if (_isDetached || _path.empty()) return;
    KeepOff("the player chose to play without saving", LogLevel::Warning);
}

bool KeyValueStore::Commit(int lockWaitMilliseconds) {
    if (_path.empty()) return _changes.empty();
    if (_isDetached) return false;
    // Another copy may have taken the folder's path since, and the journal beside the save is made by its path.
    if (!_file || !_changes.empty()) {
        if (const std::string trouble = DataFolderLock::Trouble(fs::path(_path).parent_path().string());
            !trouble.empty()) {
            ReportFailure(trouble);
            return false;
        }
    }
    if (!_file && !TryOpen(lockWaitMilliseconds)) return false;
    if (!_changes.empty()) {
        try {
            _file->SetLockWait(lockWaitMilliseconds);
            _file->Write(_changes);
            _file->SetLockWait(0);
        } catch (const SaveFileError& error) {
            _file->SetLockWait(0);
            ReportFailure(error.what(), error.IsHeld);
            return false;
        }
        _changes.clear();
    }
    // Also when a late open found nothing left to write: the save works again.
    _isFaultTold = false;
    if (std::exchange(_isFailing, false)) Log::Info("{}: progress is saved again", _path);
    return true;
}

void KeyValueStore::CommitFrame() {
    if (_framesUntilRetry > 0) {
        --_framesUntilRetry;
    } else if (Commit()) {
        _framesBetweenRetries = 0;
    } else {
        _framesBetweenRetries =
            std::clamp(2 * _framesBetweenRetries, FirstFramesBetweenRetries, LastFramesBetweenRetries);
        _framesUntilRetry = _framesBetweenRetries;
    }
}

void KeyValueStore::CommitBeforeQuitting() {
    if (_path.empty() || _changes.empty()) return;
    const auto deadline = std::chrono::steady_clock::now() + QuittingWait;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (Commit(static_cast<int>(std::max<std::int64_t>(left.count(), 0)))) return;
        if (_isDetached || left <= QuittingRetry) break;
        std::this_thread::sleep_for(QuittingRetry);
    }
    if (_isDetached) {
        Log::Warning("{}: this run was not saved, and its {} changed entries end with it", _path, _changes.size());
        return;
    }
    Log::Error("{}: what changed since the last save could not be saved and is lost ({} entries)", _path,
               _changes.size());
}

bool KeyValueStore::TryOpen(int lockWaitMilliseconds) {
    try {
        try {
            Open(lockWaitMilliseconds);
        } catch (const SaveFileError& error) {
            if (!error.IsDamage) throw;
            SetDamagedFileAside(error.what());
            Open(lockWaitMilliseconds);
        }
    } catch (const SaveFileError& error) {
        _isHeld = error.IsHeld;
        ReportFailure(error.what(), error.IsHeld);
        return false;
    } catch (const std::runtime_error& error) {
        _isHeld = false;
        ReportFailure(error.what());
        return false;
    }
    _isHeld = false;
    return _file != nullptr;
}

void KeyValueStore::Open(int lockWaitMilliseconds) {
    std::error_code reportedByOpening;
    fs::create_directories(fs::path(_path).parent_path(), reportedByOpening);

    // Before anything is read: another copy may reach this save through a link from its own folder.
    if (const std::string trouble = DataFolderLock::Hold(_path); !trouble.empty())
        throw SaveFileError(trouble, false, true);
    auto file = std::make_unique<SaveFile>(_path, lockWaitMilliseconds);
    SavedEntries saved = file->ReadAll();
    file->SetLockWait(0);
    if (!_usedUnread) {
        _entries = std::move(saved);
    } else if (!saved.empty()) {
        // Taking in what the run has would mix progress from nothing into the save, key by key, while the components
        // went on with what they read before; reading the save in now would leave them with that stale copy.
        KeepOff(fmt::format("it could not be read when the run began, and the run has gone on without it since "
                            "(first with '{}')",
                            *_usedUnread),
                LogLevel::Error);
        return;
    }
    // A save found empty holds nothing to write over: what the run set is written, as the changes it is.
    _file = std::move(file);
}

void KeyValueStore::KeepOff(std::string_view why, LogLevel level) {
    _isDetached = true;
    _file.reset();
    _isFailing = true;
    Log::Write(level, fmt::format("{}: {}; this run is not saved, and the save is left as it was for the next launch",
                                  _path, why));
}

void KeyValueStore::ReportFailure(std::string_view fault, bool isHeld) {
    if (isHeld) {
        if (!std::exchange(_isFailing, true))
            Log::Warning("{}: another program is using the save; progress waits until it is free: {}", _path, fault);
        return;
    }
    _isFailing = true;
    if (!std::exchange(_isFaultTold, true)) Log::Error("{}: progress cannot be saved for now: {}", _path, fault);
}

void KeyValueStore::SetDamagedFileAside(std::string_view fault) {
    std::string aside = _path + ".damaged";
    for (int number = 2; fs::exists(aside); ++number) aside = fmt::format("{}.damaged-{}", _path, number);

    for (const char* suffix : {"-journal", "-wal", ""})
        if (fs::exists(_path + suffix)) fs::rename(_path + suffix, aside + suffix);
    Log::Warning("{} is damaged ({}); it is kept as {} and a new save begins", _path, fault, aside);
}

}  // namespace engine
