#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace bake {

std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Makes the folders on the way, and replaces the file in one step so that a running game never reads half of it.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

uint64_t HashBytes(std::string_view bytes);

}  // namespace bake
