#pragma once

#include <map>

#include "engine/physics/ForceMode.h"
#include "kit/items/ItemData.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory {

/// What is carried, what is worn or held, and what fills the equipment slots that nothing else covers.
ENGINE_ENUM(InventoryType, Main, Equipment, DefaultEquipment);

/// One stack that a character starts with.
struct ItemInventory {
    SharedItem ItemData;
    Inventory::InventoryType InventoryType = Inventory::InventoryType::Main;

    static void Describe(engine::Type<ItemInventory>& type);
};

/// The shape of one inventory.
struct InventoryInfo {
    Inventory::InventoryType InventoryType = Inventory::InventoryType::Main;
    int Size = 0;  ///< cells
    bool CanHaveSameEquipmentSlotItems = false;

    static void Describe(engine::Type<InventoryInfo>& type);
};

/// All that a character carries, in inventories of a fixed number of cells. Naming one that it lacks throws.
class InventorySystem : public engine::Component {
public:
    using Definition = engine::Ref<ItemInfos::InventoryItemInfo>;
    /// An empty cell is null. A stack that has run out keeps its cell.
    using Cells = std::vector<SharedItem>;

    /// Stands for the drop point's rotation.
    static constexpr engine::Quaternion NoRotation{0, 0, 0, 0};

    std::map<InventoryType, Cells> Inventories;
    engine::CallbackList<SharedItem, InventoryType> OnInventoryAdd;
    engine::CallbackList<SharedItem, InventoryType> OnInventoryRemove;

    bool IsInitialized() const { return _isInitialized; }

    /// Adds all of it or changes nothing. Units move out of the record into stacks with room, and with whatever is
    /// left the record itself becomes a cell.
    bool AddItem(SharedItem itemData, InventoryType inventoryType);
    /// Takes the record's amount from its own cell if it is one, otherwise from the first cells of its definition.
    /// With the check, default equipment is refused, and fills the slots that become free.
    bool RemoveItem(SharedItem itemData, InventoryType inventoryType, bool checkAndUpdateDefaultEquipment);
    void RemoveAllItems(InventoryType inventoryType, bool checkAndUpdateDefaultEquipment);
    /// Removes the record's units and throws one pick-up for each. A zero argument stands for the inventory's default.
    bool DropItem(SharedItem itemData, InventoryType inventoryType, engine::Vector3 position = {},
                  engine::Quaternion rotation = NoRotation, engine::Vector3 force = {},
                  engine::ForceMode forceMode = engine::ForceMode::Force);
    void UpdateDefaultEquipments();

    int GetItemsAmountByInventoryType(Definition inventoryItemInfo, InventoryType inventoryType) const;
    int GetAllItemsAmount(Definition inventoryItemInfo) const;
    /// A slot is busy only when it lies wholly inside that of an item in the inventory.
    bool IsEquipmentSlotFree(const SharedItem& itemData, InventoryType inventoryType) const;
    bool IsDefaultInventoryContainsItem(Definition inventoryItemInfo) const;
    const InventoryInfo* GetInventoryInfo(InventoryType inventoryType) const;
    /// The first default item in use whose slot lies inside this one.
    SharedItem GetDefaultEquipmentItemData(ItemInfos::EquipmentSlots equipmentSlot) const;

    int GetAvailablePlacesCount(Definition definition, InventoryType inventoryType) const;
    SharedItem GetFirstStackWithAvailablePlaces(Definition definition, InventoryType inventoryType) const;
    /// The first cell of the definition that still holds units.
    SharedItem GetFirstItemData(Definition definition, InventoryType inventoryType) const;

    std::string Validate() const override;
    static void Describe(engine::Type<InventorySystem>& type);

protected:
    void Created() override { InitializeInventory(); }

private:
    void InitializeInventory();
    bool AlreadyHolds(const SharedItem& item, InventoryType type) const;
    /// Whether the item fits once the displaced one, if any, has gone.
    bool Accepts(const ItemData& item, InventoryType type, const SharedItem& displaced) const;
    bool IsSlotFreeAmong(const Cells& cells, const ItemData& item, InventoryType type) const;
    void Store(const SharedItem& item, InventoryType type);
    void AddItemToEmptyCell(const SharedItem& item, InventoryType type);
    void TakeOut(const SharedItem& item, InventoryType type);

    std::vector<InventoryInfo> _inventoryInfos{{InventoryType::Main, 1, true},
                                               {InventoryType::Equipment, 1, false},
                                               {InventoryType::DefaultEquipment, 1, false}};
    std::vector<ItemInventory> _startInventoryStacks;
    engine::Ref<engine::Transform> _defaultDropPoint;  ///< left out, its own object
    engine::Vector3 _defaultDropForce;                 ///< world axes
    engine::ForceMode _defaultForceMode = engine::ForceMode::Force;

    std::vector<SharedItem> _defaultEquipments;  ///< the default items that are in use
    bool _isInitialized = false;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory
