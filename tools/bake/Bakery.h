#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace bake {

struct BakeReport {
    std::vector<std::string> Baked;   ///< the recipe files that were out of date
    std::vector<std::string> Errors;  ///< one for each file that failed; the others are baked all the same
};

/// Brings `outFolder` up to date with the recipes in `artFolder`, on all cores, and removes what no recipe makes any
/// more. A different `toolVersion` than last time makes everything out of date.
BakeReport BakeAll(const std::filesystem::path& artFolder, const std::filesystem::path& outFolder,
                   uint64_t toolVersion);

}  // namespace bake
