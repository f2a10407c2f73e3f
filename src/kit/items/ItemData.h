#pragma once

#include <memory>

#include "kit/items/InventoryItemInfo.h"
#include "kit/items/ItemAttributes.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory {

/// Some units of one item. In content: the definition's path, or `{Info, _amount}`.
class ItemData {
public:
    engine::Ref<ItemInfos::InventoryItemInfo> Info;

    ItemData() = default;
    explicit ItemData(engine::Ref<ItemInfos::InventoryItemInfo> info, int amount = 1) : Info(info), _amount(amount) {}

    /// From 0 to the size of a stack, or to 1.
    int Amount() const { return Limited(_amount); }
    void SetAmount(int amount) { _amount = Limited(amount); }

    /// A stackable item has none, and ignores them.
    std::shared_ptr<ItemInfos::ItemAttributes> Attributes() const { return IsStackable() ? nullptr : _attributes; }
    void SetAttributes(std::shared_ptr<ItemInfos::ItemAttributes> attributes);
    template <class Record>
    std::shared_ptr<Record> AttributesAs() const {
        return std::dynamic_pointer_cast<Record>(Attributes());
    }

    bool IsStackable() const { return Info && Info->Stackable(); }
    /// The places it takes up, if it is equipment.
    std::optional<ItemInfos::EquipmentSlots> Slot() const;

    static void Describe(engine::Type<ItemData>& type);

private:
    int Limited(int amount) const;

    int _amount = 1;
    std::shared_ptr<ItemInfos::ItemAttributes> _attributes;
};

/// Cells, pick-ups and equipment hold the very same record. Instantiating an object gives it records of its own.
using SharedItem = std::shared_ptr<ItemData>;

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory

namespace helpful {
using namespace Tavrolin::Scripts::HelpfulScripts::Inventory;
}

template <>
struct engine::Codec<helpful::SharedItem> {
    static void Read(helpful::SharedItem& item, const Node& node, Reader& reader);
    static void Copy(helpful::SharedItem& copy, const helpful::SharedItem& original, const Remap& remap);
};
