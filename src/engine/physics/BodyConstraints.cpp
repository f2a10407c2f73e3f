/*
 * Reads the flags from one name, or from a list whose names are OR-ed together: an empty list
 * gives None, and FreezePositionX with FreezePositionY gives 2 | 4 = 6.
 */
#include "engine/physics/BodyConstraints.h"

namespace engine {

void Codec<BodyConstraints>::Read(BodyConstraints& value, const Node& node, Reader&) {
    const auto readOne = [](const Node& name) {
        return static_cast<BodyConstraints>(detail::ReadEnum(name, EnumTable::Of<BodyConstraints>()));
    };
    value = node.IsList() ? BodyConstraints::None : readOne(node);
    if (!node.IsList()) return;
    for (const Node& name : node.AsList()) value = value | readOne(name);
}

}  // namespace engine
