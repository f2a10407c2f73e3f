/*
 * Keeps items in cells grouped by inventory type and moves them in, out and into the world.
 * InitializeInventory has to run first, because it makes the cells that the other methods look up.
 * AddItem and RemoveItem check the request, change the cells and then raise their event; dropping,
 * clearing and the default equipment are built on these two. _defaultEquipments lists the defaults
 * that are worn, which give way to other equipment and are put back when their slot is free.
 */
#include "kit/items/InventorySystem.h"

#include <algorithm>

#include "kit/items/PickableItem.h"
#include "utils/helpers/VectorHelpers.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory {

using namespace engine;

using namespace ItemInfos;
using Cells = InventorySystem::Cells;

namespace {

// Refuses a null record, one without a definition and one with no units, so that callers may read
// Info and Amount freely.
bool ExpectUnits(const SharedItem& item) {
    if (item && item->Info && item->Amount() > 0) return true;
    Log::Error("[Inventory]: Item is null/zero");
    return false;
}

// Compares records by identity, not by kind. Asked for nullptr, it finds an empty cell.
bool Contains(const Cells& cells, const SharedItem& item) {
    return std::ranges::find(cells, item) != cells.end();
}

template <class Condition>
SharedItem FirstItem(const Cells& cells, Condition condition) {
    const auto found = std::ranges::find_if(cells, [&](const SharedItem& cell) { return cell && condition(*cell); });
    return found == cells.end() ? nullptr : *found;
}

// All the item's slots must lie within the given ones: HandsEquipment (3072) finds an item for
// LeftHandEquipment (1024), since 1024 | 3072 is 3072.
SharedItem FirstInside(const Cells& cells, EquipmentSlots slot) {
    return FirstItem(cells, [slot](const ItemData& item) { return item.Slot() && LiesInside(*item.Slot(), slot); });
}

// An empty cell offers a full stack, and a cell of the same kind offers its rest. With a maximum
// of 10, cells holding 7 of the kind, nothing and another kind give 3 + 10 + 0 = 13.
int PlacesAmong(const Cells& cells, InventorySystem::Definition definition) {
    int places = 0;
    for (const SharedItem& cell : cells) {
        if (!cell || cell->Info == definition) places += definition->MaxStackSize() - (cell ? cell->Amount() : 0);
    }
    return places;
}

void SpawnPickup(SharedItem item, Vector3 position, Quaternion rotation, Vector3 force, ForceMode forceMode) {
    if (!item->Info->PickupItemTemplate().IsExist()) return;
    // The copy may arrive later, so the lambda holds its own values, the shared record included.
    // It counts on a PickableItem in the copy, which the kind check on the template asks for.
    const auto launch = [=](Ref<SceneObject> instance) {
        const Ref<PickableItem> pickup = instance->FindInChildren<PickableItem>();
        pickup->SetItemData(item);
        pickup->Throw(force, forceMode);
    };
    // The definition owns the work, so that the item lands even if whoever dropped it dies in this frame.
    const LoadBudget::Asker asker(*item->Info, "_template");
    item->Info->PickupItemTemplate().InstantiateAsync(position, rotation, {item->Info, launch});
}

}  // namespace

void ItemInventory::Describe(Type<ItemInventory>& type) {
    type.Field("ItemData", &ItemInventory::ItemData);
    type.Field("InventoryType", &ItemInventory::InventoryType);
}

void InventoryInfo::Describe(Type<InventoryInfo>& type) {
    type.Field("InventoryType", &InventoryInfo::InventoryType);
    type.Field("Size", &InventoryInfo::Size, ranges::Counts);
    type.Field("CanHaveSameEquipmentSlotItems", &InventoryInfo::CanHaveSameEquipmentSlotItems);
}

void InventorySystem::Describe(Type<InventorySystem>& type) {
    type.Field("_inventoryInfos", &InventorySystem::_inventoryInfos);
    type.Field("_startInventoryStacks", &InventorySystem::_startInventoryStacks);
    type.Field("_defaultDropPoint", &InventorySystem::_defaultDropPoint);
    type.Field("_defaultDropForce", &InventorySystem::_defaultDropForce,
               ValueRange{-ranges::Forces.High, ranges::Forces.High});
    type.Field("_defaultForceMode", &InventorySystem::_defaultForceMode);
    type.Operation("RemoveAllItems", &InventorySystem::RemoveAllItems);
    type.Operation("UpdateDefaultEquipments", &InventorySystem::UpdateDefaultEquipments);
}
ENGINE_REGISTER(InventorySystem);

std::string InventorySystem::Validate() const {
    for (const InventoryInfo& info : _inventoryInfos) {
        // The search returns the first entry of a type, so a second one gets an address that is
        // not its own. A doubled type would take its cell count from the last entry but its rules
        // from the first.
        if (GetInventoryInfo(info.InventoryType) != &info) return EnumName(info.InventoryType) + " is listed twice";
        if (info.Size < 0) return EnumName(info.InventoryType) + " has a negative size";
    }
    return {};
}

void InventorySystem::InitializeInventory() {
    for (const InventoryInfo& info : _inventoryInfos) Inventories[info.InventoryType] = Cells(info.Size);
    // Start items go in before the defaults, which then take only slots left free.
    for (const ItemInventory& stack : _startInventoryStacks) AddItem(stack.ItemData, stack.InventoryType);
    UpdateDefaultEquipments();
    _isInitialized = true;
}

bool InventorySystem::AddItem(SharedItem itemData, InventoryType inventoryType) {
    if (!ExpectUnits(itemData) || AlreadyHolds(itemData, inventoryType)) return false;

    const bool isEquipped = inventoryType == InventoryType::Equipment && itemData->Slot();
    // Only default equipment makes way for a new item. Accepts judges the cells as if it were
    // already gone, so a refusal there leaves it in place.
    const SharedItem displaced = isEquipped ? GetDefaultEquipmentItemData(*itemData->Slot()) : nullptr;
    if (!Accepts(*itemData, inventoryType, displaced)) return false;

    if (displaced) {
        // Passing false lifts the ban on removing defaults, and keeps UpdateDefaultEquipments from
        // putting one straight back into the slot that is needed.
        RemoveItem(displaced, inventoryType, false);
        if (!Accepts(*itemData, inventoryType, nullptr)) return false;  // a listener has taken the place
    }
    Store(itemData, inventoryType);
    OnInventoryAdd.Invoke(itemData, inventoryType);
    return true;
}

bool InventorySystem::RemoveItem(SharedItem itemData, InventoryType inventoryType,
                                 bool checkAndUpdateDefaultEquipment) {
    if (!ExpectUnits(itemData)) return false;
    // Another record of the same kind stands for the first one that is held.
    const bool standsIn = !Contains(_defaultEquipments, itemData) && !Contains(Inventories.at(inventoryType), itemData);
    const SharedItem source = standsIn ? GetFirstItemData(itemData->Info, inventoryType) : itemData;
    // With the check on, a worn default cannot be taken off, which also holds for DropItem.
    if (checkAndUpdateDefaultEquipment && Contains(_defaultEquipments, source)) return false;
    std::erase(_defaultEquipments, source);
    if (GetItemsAmountByInventoryType(itemData->Info, inventoryType) < itemData->Amount()) return false;

    TakeOut(itemData, inventoryType);
    // Listeners hear of the removal before a default takes the free slot and raises its own event.
    OnInventoryRemove.Invoke(itemData, inventoryType);
    if (checkAndUpdateDefaultEquipment) UpdateDefaultEquipments();
    return true;
}

void InventorySystem::RemoveAllItems(InventoryType inventoryType, bool checkAndUpdateDefaultEquipment) {
    // A copy, because removals change the live cells.
    for (const SharedItem& cell : Cells(Inventories.at(inventoryType))) {
        RemoveItem(cell, inventoryType, checkAndUpdateDefaultEquipment);
    }
}

bool InventorySystem::DropItem(SharedItem itemData, InventoryType inventoryType, Vector3 position, Quaternion rotation,
                               Vector3 force, ForceMode forceMode) {
    using helpful::HelpersAndExtensions::IsZero;
    if (!ExpectUnits(itemData)) return false;
    const int units = itemData->Amount();  // removing a stack's own record empties it
    if (!RemoveItem(itemData, inventoryType, true)) return false;

    const Transform& dropPoint = _defaultDropPoint ? *_defaultDropPoint : GetTransform();
    // A zero position, rotation or force, and ForceMode::Force, count as arguments left out. A
    // drop asked for at the world origin therefore goes to the drop point.
    if (IsZero(position)) position = dropPoint.Position();
    if (rotation.x == 0 && rotation.y == 0 && rotation.z == 0 && rotation.w == 0) rotation = dropPoint.Rotation();
    if (IsZero(force)) force = _defaultDropForce;
    if (forceMode == ForceMode::Force) forceMode = _defaultForceMode;

    // Three units of a stack become three pickups with a new record each, while a single item
    // hands on its own record.
    for (int unit = 0; unit < units; ++unit) {
        SpawnPickup(itemData->IsStackable() ? std::make_shared<ItemData>(itemData->Info) : itemData, position, rotation,
                    force, forceMode);
    }
    return true;
}

void InventorySystem::UpdateDefaultEquipments() {
    if (!Inventories.contains(InventoryType::DefaultEquipment)) return;
    for (const SharedItem& model : Cells(Inventories.at(InventoryType::DefaultEquipment))) {
        if (!model || !model->Slot() || FirstInside(Inventories.at(InventoryType::Equipment), *model->Slot())) continue;
        // A new record is worn and the model stays in its own inventory, ready for the next time.
        const auto item = std::make_shared<ItemData>(model->Info, model->Amount());
        if (AddItem(item, InventoryType::Equipment)) _defaultEquipments.push_back(item);
    }
}

int InventorySystem::GetItemsAmountByInventoryType(Definition inventoryItemInfo, InventoryType inventoryType) const {
    int amount = 0;
    for (const SharedItem& cell : Inventories.at(inventoryType)) {
        if (cell && cell->Info == inventoryItemInfo) amount += cell->Amount();
    }
    return amount;
}

// Models of the default equipment are counted too, and a single item both carried and equipped
// counts twice.
int InventorySystem::GetAllItemsAmount(Definition inventoryItemInfo) const {
    int amount = 0;
    for (const auto& [type, cells] : Inventories) amount += GetItemsAmountByInventoryType(inventoryItemInfo, type);
    return amount;
}

bool InventorySystem::IsEquipmentSlotFree(const SharedItem& itemData, InventoryType inventoryType) const {
    return !itemData || IsSlotFreeAmong(Inventories.at(inventoryType), *itemData, inventoryType);
}

// Looks at the models, not at the defaults that are worn, and needs their inventory to exist.
bool InventorySystem::IsDefaultInventoryContainsItem(Definition inventoryItemInfo) const {
    const auto matches = [&](const ItemData& item) { return item.Info == inventoryItemInfo; };
    return FirstItem(Inventories.at(InventoryType::DefaultEquipment), matches) != nullptr;
}

const InventoryInfo* InventorySystem::GetInventoryInfo(InventoryType inventoryType) const {
    const auto found = std::ranges::find(_inventoryInfos, inventoryType, &InventoryInfo::InventoryType);
    return found == _inventoryInfos.end() ? nullptr : &*found;
}

SharedItem InventorySystem::GetDefaultEquipmentItemData(EquipmentSlots equipmentSlot) const {
    return FirstInside(_defaultEquipments, equipmentSlot);
}

int InventorySystem::GetAvailablePlacesCount(Definition definition, InventoryType inventoryType) const {
    return PlacesAmong(Inventories.at(inventoryType), definition);
}

SharedItem InventorySystem::GetFirstStackWithAvailablePlaces(Definition definition, InventoryType inventoryType) const {
    return FirstItem(Inventories.at(inventoryType), [&](const ItemData& item) {
        return item.Info == definition && item.Amount() < definition->MaxStackSize();
    });
}

// Skips stacks emptied to 0, which keep their cell, so that TakeOut can move on to the next one.
// GetFirstStackWithAvailablePlaces does accept them, and they are filled again.
SharedItem InventorySystem::GetFirstItemData(Definition definition, InventoryType inventoryType) const {
    return FirstItem(Inventories.at(inventoryType),
                     [&](const ItemData& item) { return item.Info == definition && item.Amount() > 0; });
}

bool InventorySystem::AlreadyHolds(const SharedItem& item, InventoryType type) const {
    // A single item may be carried and equipped at once, but a stack in two cells would count its units twice.
    return std::ranges::any_of(Inventories, [&](const auto& inventory) {
        return (inventory.first == type || item->IsStackable()) && Contains(inventory.second, item);
    });
}

bool InventorySystem::Accepts(const ItemData& item, InventoryType type, const SharedItem& displaced) const {
    Cells cells = Inventories.at(type);
    // Removal frees the cell of a single item but leaves a stack's record in place, so only the
    // former is blanked in this copy.
    if (displaced && !displaced->IsStackable()) std::ranges::replace(cells, displaced, SharedItem());

    if (!IsSlotFreeAmong(cells, item, type)) {
        Log::Error("[Inventory]: Can't add '{}', because slot '{}' is busy", item.Info->Name(), EnumName(*item.Slot()));
        return false;
    }
    // A stack must fit as a whole, if need be spread over several cells, whereas a single item
    // needs an empty one.
    return item.IsStackable() ? PlacesAmong(cells, item.Info) >= item.Amount() : Contains(cells, nullptr);
}

bool InventorySystem::IsSlotFreeAmong(const Cells& cells, const ItemData& item, InventoryType type) const {
    if (GetInventoryInfo(type)->CanHaveSameEquipmentSlotItems || item.IsStackable() || !item.Slot()) return true;
    // A held item blocks when its slots cover all of the new one's: worn HandsEquipment (3072)
    // keeps out LeftHandEquipment (1024).
    const auto covers = [&](const ItemData& held) { return held.Slot() && LiesInside(*item.Slot(), *held.Slot()); };
    return !FirstItem(cells, covers);
}

void InventorySystem::Store(const SharedItem& item, InventoryType type) {
    // Started stacks are filled first. With a maximum of 10, adding 8 to a stack of 7 moves 3, and
    // the record itself goes into an empty cell with the other 5. If the stacks take every unit,
    // the record ends at 0 and is not stored.
    while (item->Amount() > 0) {
        const SharedItem stack = item->IsStackable() ? GetFirstStackWithAvailablePlaces(item->Info, type) : nullptr;
        if (!stack) return AddItemToEmptyCell(item, type);
        const int moved = std::min(item->Amount(), item->Info->MaxStackSize() - stack->Amount());
        stack->SetAmount(stack->Amount() + moved);
        item->SetAmount(item->Amount() - moved);
    }
}

void InventorySystem::AddItemToEmptyCell(const SharedItem& item, InventoryType type) {
    Cells& cells = Inventories.at(type);
    // Accepts has to see to the room beforehand: without an empty cell, nothing is stored here.
    if (const auto empty = std::ranges::find(cells, SharedItem()); empty != cells.end()) *empty = item;
}

void InventorySystem::TakeOut(const SharedItem& item, InventoryType type) {
    Cells& cells = Inventories.at(type);
    // The amount is read once, as the record may itself be the stack that shrinks. A record of 8
    // that is not held, taken from stacks of 5 and 6, brings left from 8 to 3 to 0 and leaves 0
    // and 3. RemoveItem has compared the total first, so the search finds a source on each turn.
    for (int left = item->Amount(); left > 0;) {
        const SharedItem source = Contains(cells, item) ? item : GetFirstItemData(item->Info, type);
        const int taken = std::min(left, source->Amount());
        left -= taken;
        if (source->IsStackable()) {
            source->SetAmount(source->Amount() - taken);
        } else {
            std::ranges::replace(cells, source, SharedItem());
        }
    }
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory
