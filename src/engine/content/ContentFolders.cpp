/*
 * Finds, reads and lists files in the content folders that the engine's options name. Both `Read`
 * functions and `Has` go through `Locate`, which checks the path as text and then again with its
 * links resolved. Failures come back as an empty result, not as an exception.
 */
#include "engine/content/ContentFolders.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

#include "engine/runtime/Engine.h"

namespace engine::ContentFolders {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path> Locate(std::string_view path) {
    if (!StaysInside(path)) return std::nullopt;
    // Folders are tried in their given order, so the first one that has the path wins.
    for (const fs::path folder : Engine::Options().ContentFolders) {
        std::error_code error;
        // A folder or other entry in the place of a file is found, so that reading it fails and says so.
        if (!fs::exists(folder / path, error)) continue;
        // The text check cannot see links. With the folder `/c`, a link in it to `/d/x` resolves
        // to `../d/x` and is refused, and the search goes on in the next folder.
        const fs::path real = fs::canonical(folder / path, error);
        if (!error && StaysInside(real.lexically_relative(fs::canonical(folder, error)).native())) return real;
    }
    return std::nullopt;
}

}  // namespace

bool StaysInside(std::string_view path) {
    // System calls end a path at a null character, so they would open another name than the one
    // checked.
    if (path.starts_with('/') || path.find('\0') != std::string_view::npos) return false;
    // Compared step by step: `a..b` is allowed, while `a/../b` is refused although it would stay
    // inside.
    return std::ranges::none_of(fs::path(path), [](const fs::path& step) { return step == ".."; });
}

bool Has(std::string_view path) {
    return Locate(path).has_value();
}

std::optional<std::string> Read(std::string_view path) {
    const std::optional<fs::path> file = Locate(path);
    std::error_code error;
    if (!file || !fs::is_regular_file(*file, error)) return std::nullopt;
    const std::uintmax_t size = fs::file_size(*file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    // An empty file gives an empty text, not none. A file that has shrunk since its size was taken
    // gives none.
    if (!std::ifstream(*file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

std::optional<std::string> Read(std::string_view path, std::uintmax_t offset, std::size_t size) {
    const std::optional<fs::path> file = Locate(path);
    if (!file) return std::nullopt;
    std::ifstream stream(*file, std::ios::binary);
    if (!stream.seekg(static_cast<std::streamoff>(offset))) return std::nullopt;
    std::string bytes(size, '\0');
    stream.read(bytes.data(), std::ssize(bytes));
    // Cut to what was really read: 100 bytes asked for at offset 90 of a 120-byte file give 30.
    bytes.resize(static_cast<std::size_t>(std::max<std::streamsize>(stream.gcount(), 0)));
    return bytes;
}

std::vector<std::string> List(std::string_view folder) {
    if (!StaysInside(folder)) return {};
    // The set sorts the paths and merges a path that occurs in more than one folder.
    std::set<std::string> paths;
    for (const fs::path root : Engine::Options().ContentFolders) {
        std::error_code error;
        for (fs::recursive_directory_iterator entry(root / folder, error), end; !error && entry != end;
             entry.increment(error)) {
            // An entry that is not a file but is named like one is listed, for the check to refuse.
            if (entry->is_regular_file(error) || entry->path().has_extension())
                paths.insert(entry->path().lexically_relative(root));
        }
    }
    return {paths.begin(), paths.end()};
}

}  // namespace engine::ContentFolders
