#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bake/image/Image.h"

namespace bake {

struct ContactSheet {
    Image Picture;
    std::string Caption;  ///< what is pictured, in order, with each model's parts
};

/// Pictures every recipe whose file name begins with one of `prefixes`. Of a few models it shows several sides.
ContactSheet MakeContactSheet(const std::filesystem::path& artFolder, const std::vector<std::string>& prefixes);

}  // namespace bake
