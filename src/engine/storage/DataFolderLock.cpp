#include "engine/storage/DataFolderLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>
#include <vector>

namespace engine {
namespace {

/// The locks that this process holds, which are few.
std::vector<DataFolderLock*>& Held() {
    static std::vector<DataFolderLock*> held;
    return held;
}

/// Takes the lock of the descriptor's file without waiting; returns the error, or 0.
int Lock(int descriptor) {
    int result = 0;
    while ((result = flock(descriptor, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) continue;
    return result == 0 ? 0 : errno;
}

/// One spelling of a folder's path, so that "data/" and "data" are the same folder.
std::filesystem::path Normal(std::string_view folder) {
    std::filesystem::path path = std::filesystem::path(folder).lexically_normal();
    return path.has_filename() ? path : path.parent_path();
}

/// Refuses to run on the data folder or the save in it (`kind`), which could not be opened or locked (`verb`) for
/// `fault`, an errno: another copy holds it, or it cannot be kept to one copy at all.
[[noreturn]] void Refuse(std::string_view verb, std::string_view kind, const std::string& path, int fault,
                         std::string_view through = {}) {
    const std::string_view one = kind == "save" ? "save" : "folder";
    if (fault == EWOULDBLOCK)
        throw DataFolderInUse(
            fmt::format("another copy of the game is running on the {} {}{}; only one copy can use a "
                        "{} at a time",
                        kind, path, through, one));
    throw DataFolderUnavailable(
        fmt::format("cannot {} the {} {} ({}); the game runs only on a {} that it can keep to "
                    "one copy at a time",
                    verb, kind, path, std::strerror(fault), one));
}

}  // namespace

DataFolderLock::DataFolderLock(const std::string& folder) : _folder(folder) {
    std::error_code reportedByOpening;
    std::filesystem::create_directories(folder, reportedByOpening);

    // Not inherited by a program the game starts, such as a browser, which would otherwise hold the folder.
    _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0) Refuse("open", "data folder", folder, errno);
    if (const int fault = Lock(_descriptor); fault != 0) {
        close(std::exchange(_descriptor, -1));
        Refuse("lock", "data folder", folder, fault);
    }

    // Before anything reads the save: a copy that reaches it through a link from another folder is refused as one on
    // the same folder would be.
    const std::string save = (std::filesystem::path(folder) / "save.db").string();
    if (const int fault = HoldFile(save); fault != 0) {
        Release();
        Refuse("lock", "save", save, fault, ", through another path");
    }
    Held().push_back(this);
}

DataFolderLock::~DataFolderLock() {
    if (_descriptor < 0) return;
    std::erase(Held(), this);
    Release();
}

void DataFolderLock::Release() {
    for (const HeldFile& file : std::exchange(_files, {})) close(file.Descriptor);
    close(std::exchange(_descriptor, -1));
}

int DataFolderLock::HoldFile(const std::string& path) {
    // Not blocking on a pipe, which is no file to hold; whoever opens it next says what it is.
    const int descriptor = open(path.c_str(), O_RDONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0644);
    if (descriptor < 0) return 0;
    struct stat found {};
    if (fstat(descriptor, &found) != 0 || !S_ISREG(found.st_mode)) {
        close(descriptor);
        return 0;
    }
    const auto held = std::ranges::find(_files, path, &HeldFile::Path);
    if (held != _files.end()) {
        struct stat locked {};
        if (fstat(held->Descriptor, &locked) == 0 && locked.st_dev == found.st_dev && locked.st_ino == found.st_ino) {
            close(descriptor);
            return 0;
        }
    }
    if (const int fault = Lock(descriptor); fault != 0) {
        close(descriptor);
        return fault;
    }
    // The file at the path was replaced, as a damaged save is set aside: the one that stands there now is held.
    if (held != _files.end()) {
        close(held->Descriptor);
        held->Descriptor = descriptor;
    } else {
        _files.push_back({path, descriptor});
    }
    return 0;
}

std::string DataFolderLock::Hold(std::string_view path) {
    const std::filesystem::path file(path);
    for (DataFolderLock* lock : Held()) {
        if (Normal(lock->_folder) != Normal(file.parent_path().string())) continue;
        const int fault = lock->HoldFile(file.string());
        if (fault == 0) return {};
        if (fault == EWOULDBLOCK)
            return fmt::format("another copy of the game is using {} through another path", file.string());
        return fmt::format("{} cannot be locked ({})", file.string(), std::strerror(fault));
    }
    return {};
}

std::string DataFolderLock::Trouble(std::string_view folder) {
    for (const DataFolderLock* lock : Held()) {
        if (Normal(lock->_folder) != Normal(folder)) continue;
        struct stat locked {};
        struct stat found {};
        if (fstat(lock->_descriptor, &locked) == 0 && stat(lock->_folder.c_str(), &found) == 0 &&
            locked.st_dev == found.st_dev && locked.st_ino == found.st_ino)
            return {};
        return fmt::format(
            "the data folder {} was moved or replaced while the game ran; nothing is written until it "
            "is back",
            lock->_folder);
    }
    return {};
}

}  // namespace engine
