#include "engine/storage/DataFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

DataFolderLock::DataFolderLock(const std::string& folder) {
    std::error_code reportedByOpening;
    std::filesystem::create_directories(folder, reportedByOpening);

    const std::string path = folder + "/lock";
    // Not inherited by a program the game starts, such as a browser, which would otherwise hold the folder.
    _descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_descriptor < 0) {
        Log::Warning("{}: cannot open ({}); nothing keeps a second copy off this folder", path, std::strerror(errno));
        return;
    }
    int result = 0;
    while ((result = flock(_descriptor, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) continue;
    if (result == 0) return;

    const int fault = errno;
    close(std::exchange(_descriptor, -1));
    if (fault == EWOULDBLOCK)
        throw DataFolderInUse("another copy of the game is running on the data folder " + folder +
                              "; only one copy can use a folder at a time");
    Log::Warning("{}: cannot lock ({}); nothing keeps a second copy off this folder", path, std::strerror(fault));
}

DataFolderLock::~DataFolderLock() {
    if (_descriptor >= 0) close(_descriptor);
}

}  // namespace engine
