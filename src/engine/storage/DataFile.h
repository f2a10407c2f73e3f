#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// A file that the game writes into its data folder beside the save, such as the event journal or a copy of the log.
/// It is held to the save's rules: nothing is written while the folder that this copy locked is not the one at that
/// path, as another copy may have taken the path since, and nothing into what is not a plain file, as a pipe would
/// hold the game until something read from it. Without a data folder nothing is written.
class DataFile {
public:
    /// `name` is within the data folder.
    explicit DataFile(std::string_view name);

    const std::string& Path() const { return _path; }

    /// Each returns why nothing was written, or empty once it was.
    /// Adds `text` at the end. Where that would take the file past `mostBytes`, the file first takes the place of the
    /// previous one, `<name>.old`, so that the two never hold more than twice that.
    std::string Append(std::string_view text, std::uintmax_t mostBytes) const;
    /// Puts `text` in place of what the file held.
    std::string Replace(std::string_view text) const;

private:
    std::string Trouble() const;

    std::string _folder;
    std::string _path;
};

}  // namespace engine
