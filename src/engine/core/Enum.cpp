/*
 * Turns the source text of an enumeration's value list into a table that maps names to numbers and
 * back; where several entries match, the first declared wins.
 */
#include "engine/core/Enum.h"

#include <algorithm>
#include <cstdlib>

namespace engine {
namespace {

std::string_view Trimmed(std::string_view text) {
    while (text.starts_with(' ')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    return text;
}

}  // namespace

EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    while (!Trimmed(declaration).empty()) {
        const std::string_view item = declaration.substr(0, declaration.find(','));
        // The last item has no comma after it, so the length to remove is capped at what is left.
        declaration.remove_prefix(std::min(item.size() + 1, declaration.size()));

        const std::size_t equals = item.find('=');
        if (equals != std::string_view::npos) {
            next = static_cast<int>(std::strtol(std::string(item.substr(equals + 1)).c_str(), nullptr, 0));
        }
        // Counting goes on from an explicit value: "A, B = 5, C" gives 0, 5, 6. Names are views
        // into `declaration`, whose text must outlive the table.
        _entries.push_back({Trimmed(item.substr(0, equals)), next++});
    }
}

std::string EnumTable::NameOf(int value) const {
    const auto found = std::ranges::find(_entries, value, &Entry::Value);
    return found == _entries.end() ? std::to_string(value) : std::string(found->Name);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    const auto found = std::ranges::find(_entries, name, &Entry::Name);
    return found == _entries.end() ? std::nullopt : std::optional(found->Value);
}

}  // namespace engine
