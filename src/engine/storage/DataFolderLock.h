#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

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
/// let a second copy in. A file of the folder can also be reached from another folder, through a link, so each file
/// that the game writes there is locked as well, by its own descriptor, before it is read or written.
class DataFolderLock {
public:
    /// Makes the folder if there is none, and locks the save in it, making it empty if there is none. Throws
    /// DataFolderInUse, naming the folder or the save, when another copy holds either, and DataFolderUnavailable when
    /// no lock can be had at all, as on a folder that cannot be opened.
    explicit DataFolderLock(const std::string& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

    /// Why a file in the folder must not be written now: the folder that this process locked is no longer the one at
    /// that path, since it was moved or replaced while the game ran, and a second copy may have taken the path. Empty
    /// when it is, or when this process holds no lock on such a folder.
    static std::string Trouble(std::string_view folder);

    /// Locks the file at `path`, making it empty if there is none, when it lies in a folder that this process locked:
    /// another copy may reach the same file through a link from a folder of its own. Returns why the file must not be
    /// read or written, as when another copy holds it; empty when it may, or when this process holds no lock on its
    /// folder. What is not a plain file is left to the one who opens it, which says what it is.
    static std::string Hold(std::string_view path);

private:
    /// A file of the folder, locked through its own descriptor.
    struct HeldFile {
        std::string Path;
        int Descriptor = -1;
    };

    /// The error of the lock when the file cannot be held, or 0.
    int HoldFile(const std::string& path);
    void Release();

    std::string _folder;
    int _descriptor = -1;
    std::vector<HeldFile> _files;
};

}  // namespace engine
