/*
 * Reads slot flags from content and joins the names of a list with a bitwise or. The value is
 * cleared before a list is read, so LeftArm (64) and LeftHand (256) give exactly 320, and an empty
 * list gives no slots.
 */
#include "kit/items/EquipmentSlots.h"

namespace engine {

using Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos::EquipmentSlots;

void Codec<EquipmentSlots>::Read(EquipmentSlots& value, const Node& node, Reader&) {
    const auto readOne = [](const Node& name) {
        return static_cast<EquipmentSlots>(detail::ReadEnum(name, EnumTable::Of<EquipmentSlots>()));
    };
    value = node.IsList() ? EquipmentSlots{} : readOne(node);
    if (!node.IsList()) return;
    for (const Node& name : node.AsList()) value = value | readOne(name);
}

}  // namespace engine
