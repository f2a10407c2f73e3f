#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The files under the engine's content folders. No path, and no link, leads out of them.
namespace engine::ContentFolders {

/// Whether a path is relative and never goes up.
bool StaysInside(std::string_view path);

bool Has(std::string_view path);
std::optional<std::string> Read(std::string_view path);
/// Up to `size` bytes from `offset` on: fewer at the end of the file, none when it is missing.
std::optional<std::string> Read(std::string_view path, std::uintmax_t offset, std::size_t size);
/// Sorted, and relative to the content folder.
std::vector<std::string> List(std::string_view folder);

}  // namespace engine::ContentFolders
