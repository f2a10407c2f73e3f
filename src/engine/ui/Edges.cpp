/*
 * Reads edges from one number or a list of two or four.
 */
#include "engine/ui/Edges.h"

namespace engine {

void Codec<Edges>::Read(Edges& value, const Node& node, Reader&) {
    const auto number = [](const Node& item) { return static_cast<float>(item.AsNumber()); };
    if (node.IsScalar()) {
        value = Edges::All(number(node));
        return;
    }
    const std::vector<Node>& items = node.AsList();
    if (items.size() != 2 && items.size() != 4) {
        node.Fail("expected one number, [horizontal, vertical] or [left, top, right, bottom]");
    }
    // With two items the index wraps: [8, 4] gives left and right 8, top and bottom 4.
    value = {number(items[0]), number(items[1]), number(items[2 % items.size()]), number(items[3 % items.size()])};
}

}  // namespace engine
