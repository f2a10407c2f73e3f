#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// Another running copy holds the data folder.
struct DataFolderInUse : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Keeps every other copy of the game off a data folder while it lives, since two copies would each write back what
/// they changed and tear the save apart. The lock belongs to an open descriptor of the file "lock" in the folder, so
/// the system lets go of it when the process ends, however it ends; a leftover file holds nothing.
class DataFolderLock {
public:
    /// Makes the folder if there is none. Throws DataFolderInUse, naming the folder, when another copy holds it.
    /// Where no lock can be taken at all, as in a folder that cannot be written, it warns and holds nothing.
    explicit DataFolderLock(const std::string& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    int _descriptor = -1;
};

}  // namespace engine
