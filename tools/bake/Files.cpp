/*
 * Reads and writes whole files as raw bytes, and hashes contents so that changes can be noticed.
 */
#include "bake/Files.h"

#include <fstream>
#include <sstream>

#include "bake/recipe/Library.h"

namespace bake {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    const std::filesystem::path partial = path.string() + ".partial";
    std::ofstream file(partial, std::ios::binary);
    file.write(bytes.data(), std::streamsize(bytes.size()));
    file.close();
    // Checked after closing, since buffered bytes may fail to reach the disk only then.
    if (!file) throw Error(path.string() + ": cannot be written");
    std::filesystem::rename(partial, path);
}

uint64_t HashBytes(std::string_view bytes) {
    uint64_t hash = 0xcbf29ce484222325;  // FNV-1a
    // The cast keeps bytes above 127 from being sign-extended where `char` is signed.
    for (const char byte : bytes) hash = (hash ^ uint8_t(byte)) * 0x100000001b3;
    return hash;
}

}  // namespace bake
