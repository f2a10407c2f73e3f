#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// The data folder cannot be kept from a second copy of the game, so the game must not run on it.
struct DataFolderUnavailable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Another running copy holds the data folder.
struct DataFolderInUse : DataFolderUnavailable {
    using DataFolderUnavailable::DataFolderUnavailable;
};

/// Keeps every other copy of the game off a data folder while it lives, since two copies would each write back what
/// they changed and tear the save apart. The lock belongs to an open descriptor of the folder itself, so the system
/// lets go of it when the process ends, however it ends, and nothing inside the folder can be deleted or swapped to
/// let a second copy in.
class DataFolderLock {
public:
    /// Makes the folder if there is none. Throws DataFolderInUse, naming the folder, when another copy holds it, and
    /// DataFolderUnavailable when no lock can be had at all, as on a folder that cannot be opened.
    explicit DataFolderLock(const std::string& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    /// Why a file in the folder must not be written now: the folder that this process locked is no longer the one at
    /// that path, since it was moved or replaced while the game ran, and a second copy may have taken the path. Empty
    /// when it is, or when this process holds no lock on such a folder.
    static std::string Trouble(std::string_view folder);

private:
    std::string _folder;
    int _descriptor = -1;
};

}  // namespace engine
