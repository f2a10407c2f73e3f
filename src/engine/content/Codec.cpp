/*
 * Reads integers, enumeration names, truth values and text from nodes. Both helpers rely on
 * `Node::Fail` not returning.
 */
#include "engine/content/Codec.h"

#include <fmt/format.h>

namespace engine {

// Both bounds are allowed: for an unsigned 8-bit field, 255 passes and 256 fails. The check comes
// before the codec narrows the value, which would otherwise wrap.
long long detail::ReadInteger(const Node& node, long long lowest, long long highest) {
    const long long value = node.AsInteger();
    if (value < lowest || value > highest) node.Fail(fmt::format("{} is not within {} to {}", value, lowest, highest));
    return value;
}

int detail::ReadEnum(const Node& node, const EnumTable& table) {
    if (const std::optional<int> value = table.ValueOf(node.AsText())) return *value;
    std::vector<std::string_view> names;
    for (const EnumTable::Entry& entry : table.Entries()) names.push_back(entry.Name);
    node.Fail(fmt::format("'{}' is not one of {}", node.AsText(), fmt::join(names, ", ")));
}

void Codec<bool>::Read(bool& value, const Node& node, Reader&) {
    value = node.AsBool();
}

void Codec<std::string>::Read(std::string& value, const Node& node, Reader&) {
    value = node.AsText();
}

}  // namespace engine
