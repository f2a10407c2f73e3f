#include "engine/storage/KeyValueStore.h"

#include <filesystem>
#include <utility>

#include "engine/core/Phase.h"
#include "engine/runtime/Engine.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// A failing disk can be slow to say so; asking it every frame would stall play.
constexpr int FramesBetweenRetries = 120;

std::string SavePath() {
    const std::string& folder = Engine::Options().DataFolder;
    return folder.empty() ? "" : folder + "/save.db";
}

}  // namespace

KeyValueStore::KeyValueStore() : KeyValueStore(SavePath()) {
    OnPhase(Phase::Commit).Add({_lifeline, [this] { CommitFrame(); }});
}

KeyValueStore::KeyValueStore(std::string path) : _path(std::move(path)) {
    if (!_path.empty()) Load();
}

KeyValueStore::~KeyValueStore() {
    Commit();
}

template <class T>
const T* KeyValueStore::Find(std::string_view key) const {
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
    const auto [entry, isNew] = _entries.try_emplace(std::string(key));
    if (!isNew && entry->second == value) return;
    entry->second = value;
    _changes[entry->first] = std::move(value);
}

void KeyValueStore::DeleteKey(std::string_view key) {
    std::string name(key);
    if (_entries.erase(name) > 0) _changes[std::move(name)].reset();
}

void KeyValueStore::DeleteAll() {
    for (const auto& [key, value] : std::exchange(_entries, {})) _changes[key].reset();
}

bool KeyValueStore::Commit() {
    if (_changes.empty()) return true;
    if (!_file) return false;
    try {
        _file->Write(_changes);
    } catch (const SaveFileError& error) {
        if (!std::exchange(_isFailing, true))
            Log::Error("{}: progress cannot be saved for now: {}", _path, error.what());
        return false;
    }
    _changes.clear();
    _isFailing = false;
    return true;
}

void KeyValueStore::CommitFrame() {
    if (_framesUntilRetry > 0)
        --_framesUntilRetry;
    else if (!Commit())
        _framesUntilRetry = FramesBetweenRetries;
}

void KeyValueStore::Load() {
    try {
        try {
            Open();
        } catch (const SaveFileError& error) {
            if (!error.IsDamage) throw;
            SetDamagedFileAside(error.what());
            Open();
        }
    } catch (const std::runtime_error& error) {
        // The file stays closed for good: a game begun from nothing must not be written over one we could not read.
        Log::Error("{}: progress will not be saved: {}", _path, error.what());
    }
}

void KeyValueStore::Open() {
    std::error_code reportedByOpening;
    fs::create_directories(fs::path(_path).parent_path(), reportedByOpening);

    auto file = std::make_unique<SaveFile>(_path);
    _entries = file->ReadAll();
    _file = std::move(file);
}

void KeyValueStore::SetDamagedFileAside(std::string_view fault) {
    std::string aside = _path + ".damaged";
    for (int number = 2; fs::exists(aside); ++number) aside = fmt::format("{}.damaged-{}", _path, number);

    for (const char* suffix : {"-journal", "-wal", ""})
        if (fs::exists(_path + suffix)) fs::rename(_path + suffix, aside + suffix);
    Log::Warning("{} is damaged ({}); it is kept as {} and a new save begins", _path, fault, aside);
}

}  // namespace engine
