/*
 * Builds the "file:line" text for an asset, using the asset's own line when no line is recorded
 * for the field.
 */
#include "engine/content/Asset.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

std::string Asset::DeclaredAt(std::string_view field) const {
    if (_file.empty()) return {};
    const auto given = std::ranges::find(_fieldLines, field, &std::pair<std::string, int>::first);
    return fmt::format("{}:{}", _file, given == _fieldLines.end() ? _line : given->second);
}

}  // namespace engine
