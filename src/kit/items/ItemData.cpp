/*
 * Bounds an item record's amount and attributes by its definition, and reads and copies shared
 * records. Amount clamps again on each read, so a count from content or the constructor may be
 * stored out of range.
 */
#include "kit/items/ItemData.h"

#include <algorithm>

namespace Tavrolin::Scripts::HelpfulScripts::Inventory {

using namespace engine;

using namespace ItemInfos;

void ItemData::Describe(Type<ItemData>& type) {
    type.Field("Info", &ItemData::Info).Bare("Info");
    type.Field("_amount", &ItemData::_amount, engine::ranges::Counts);
}

void ItemData::SetAttributes(std::shared_ptr<ItemAttributes> attributes) {
    if (!IsStackable()) _attributes = std::move(attributes);
}

std::optional<EquipmentSlots> ItemData::Slot() const {
    const Ref<EquippableInfo> equipment = Info.As<EquippableInfo>();
    return equipment ? std::optional(equipment->EquipmentSlot()) : std::nullopt;
}

// With a stack size of 5, 7 becomes 5 and -2 becomes 0; a record without Info counts as
// unstackable, so its limit is 1.
int ItemData::Limited(int amount) const {
    return std::max(0, std::min(amount, IsStackable() ? Info->MaxStackSize() : 1));
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory

void engine::Codec<helpful::SharedItem>::Read(helpful::SharedItem& item, const Node& node, Reader& reader) {
    if (node.IsNull()) return item.reset();
    // An existing record is filled in place, so whoever shares it sees the new values.
    if (!item) item = std::make_shared<helpful::ItemData>();
    Codec<helpful::ItemData>::Read(*item, node, reader);
}

void engine::Codec<helpful::SharedItem>::Copy(helpful::SharedItem& copy, const helpful::SharedItem& original,
                                              const Remap&) {
    // Attributes are not carried over; the copy gets the definition and the clamped amount.
    copy = original ? std::make_shared<helpful::ItemData>(original->Info, original->Amount()) : nullptr;
}
