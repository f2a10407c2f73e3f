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
std::vector<const DataFolderLock*>& Held() {
    static std::vector<const DataFolderLock*> held;
    return held;
}

/// One spelling of a folder's path, so that "data/" and "data" are the same folder.
std::filesystem::path Normal(std::string_view folder) {
    std::filesystem::path path = std::filesystem::path(folder).lexically_normal();
    return path.has_filename() ? path : path.parent_path();
}

}  // namespace

DataFolderLock::DataFolderLock(const std::string& folder) : _folder(folder) {
    std::error_code reportedByOpening;
    std::filesystem::create_directories(folder, reportedByOpening);

    // Not inherited by a program the game starts, such as a browser, which would otherwise hold the folder.
    _descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0)
        throw DataFolderUnavailable(
            fmt::format("cannot open the data folder {} ({}); the game runs only on a folder that "
                        "it can keep to one copy at a time",
                        folder, std::strerror(errno)));
    int result = 0;
    while ((result = flock(_descriptor, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) continue;
    if (result == 0) {
        Held().push_back(this);
        return;
    }

    const int fault = errno;
    close(std::exchange(_descriptor, -1));
    if (fault == EWOULDBLOCK)
        throw DataFolderInUse("another copy of the game is running on the data folder " + folder +
                              "; only one copy can use a folder at a time");
    throw DataFolderUnavailable(
        fmt::format("cannot lock the data folder {} ({}); the game runs only on a folder that "
                    "it can keep to one copy at a time",
                    folder, std::strerror(fault)));
}

DataFolderLock::~DataFolderLock() {
    if (_descriptor < 0) return;
    std::erase(Held(), this);
    close(_descriptor);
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
