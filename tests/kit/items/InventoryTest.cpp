/*
 * Drives an inventory through real content: item definitions and a pickup prefab are written as
 * YAML, a carrier is spawned from a component description, and items are added, removed, dropped
 * and picked up. The fixture's constructor writes the shared definitions first, because the
 * helpers load them by name. A refusal is judged by the returned bool, by what the cells still
 * hold and often by the errors taken from the log. Cells hold shared pointers, so several tests
 * compare the very item and not just its kind or amount. Two tests cover definitions whose
 * template lacks the component that its use needs.
 */
#include <gmock/gmock.h>

#include "engine/content/Content.h"
#include "kit/items/PickableItem.h"
#include "support/PhysicsTest.h"

namespace test {
namespace {

using namespace helpful;
using enum InventoryType;

class InventoryTest : public PhysicsTest {
protected:
    InventoryTest() {
        // Cap and Helmet both claim Head so that one can displace or block the other, while Hood
        // claims two slots at once. Coin's stack limit of 5 is what spreads an amount over several
        // cells.
        WriteContent("things.yaml", R"(
            assets:
              Coin: {type: InventoryItemInfo, _stackable: true, _maxStackSize: 5, _template: pickup}
              Cap: {type: EquippableInfo, Name: Cap, _equipmentSlot: Head, _template: pickup}
              Helmet: {type: EquippableInfo, Name: Helmet, _equipmentSlot: Head, _template: pickup}
              Hood: {type: EquippableInfo, Name: Hood, _equipmentSlot: [Head, Body]}
              Gun: {type: ShootableInfo, _equipmentSlot: RightHandEquipment}
        )");
        // Gravity is off so that a dropped item keeps the position and velocity given by the drop,
        // which a test compares. The trigger lets a carrier's collider take the item by mere
        // contact.
        WriteContent("pickup.yaml", R"(
            components:
              - RigidBody: {UseGravity: false}
              - SphereCollider: {IsTrigger: true}
              - TriggerEnterExitEvents
              - PickableItem: {_triggerEnterExitEvents: ., _pickupOnTriggerEnter: true, _destroyOnPickup: true,
                               _canBeThrown: true, _rigidbody: ., _cantPickupOnNoAmmo: true}
        )");
    }

    // The argument is pasted between the brackets of a YAML list, so it holds zero or more entries
    // parted by commas; doubled braces are how fmt writes literal ones. Main has two cells, which
    // caps it at 10 coins. Hand lies 5 units in front, so a fresh drop does not touch the
    // carrier's own collider at once.
    Ref<InventorySystem> Carrier(std::string_view startStacks = "") {
        return Spawn(fmt::format(R"(
            components:
              - BoxCollider
              - InventorySystem:
                  _inventoryInfos:
                    - {{InventoryType: Main, Size: 2, CanHaveSameEquipmentSlotItems: true}}
                    - {{InventoryType: Equipment, Size: 2}}
                    - {{InventoryType: DefaultEquipment, Size: 1}}
                  _startInventoryStacks: [{}]
                  _defaultDropPoint: Hand
                  _defaultDropForce: [0, 0, 2]
                  _defaultForceMode: VelocityChange
            children: [{{name: Hand, position: [0, 0, 5]}}]
        )",
                                 startStacks))
            ->Find<InventorySystem>();
    }

    // The part after '#' picks one entry from the assets of things.yaml.
    static Ref<InventoryItemInfo> Thing(const std::string& name) {
        return Content::Load<InventoryItemInfo>("things#" + name);
    }
    // Each call makes a new object, so two items of the same name share their info but are never
    // equal as pointers.
    static SharedItem Item(const std::string& name, int amount = 1) {
        return std::make_shared<ItemData>(Thing(name), amount);
    }
    // An empty cell is given as -1, which keeps it apart from a cell that holds an item with
    // amount 0.
    static std::vector<int> Amounts(Ref<InventorySystem> carrier) {
        std::vector<int> amounts;
        for (const SharedItem& cell : carrier->Inventories[Main]) amounts.push_back(cell ? cell->Amount() : -1);
        return amounts;
    }
    static Ref<PickableItem> Lay(SharedItem item) {
        const auto pickup = Instantiate(Content::Load<SceneObject>("pickup"))->Find<PickableItem>();
        pickup->SetItemData(item);
        return pickup;
    }
};

TEST_F(InventoryTest, StacksFillAndEmptyInCellOrder) {
    const auto carrier = Carrier();
    const SharedItem first = Item("Coin", 3);
    EXPECT_TRUE(carrier->AddItem(first, Main));
    // The same object cannot be added twice. Had it been, the next add would end in 5 and 5
    // instead of 5 and 2.
    EXPECT_FALSE(carrier->AddItem(first, Main));
    EXPECT_TRUE(carrier->AddItem(Item("Coin", 4), Main));
    // 7 coins are held and 4 more would make 11, over the limit of 10. The add is refused whole:
    // the 3 that would still fit are not taken either.
    EXPECT_FALSE(carrier->AddItem(Item("Coin", 4), Main));
    EXPECT_EQ(Amounts(carrier), (std::vector{5, 2}));

    // Removal also works in cell order: 5 and 2 become 2 and 2. Asking for 5 of the remaining 4
    // changes nothing, and the last 3 take 2 from the first cell and 1 from the second. The first
    // cell then reads 0 and not -1, so it still holds its item.
    EXPECT_TRUE(carrier->RemoveItem(Item("Coin", 3), Main, false));
    EXPECT_FALSE(carrier->RemoveItem(Item("Coin", 5), Main, false));
    EXPECT_TRUE(carrier->RemoveItem(Item("Coin", 3), Main, false));
    EXPECT_EQ(Amounts(carrier), (std::vector{0, 1}));

    EXPECT_FALSE(carrier->AddItem(Item("Coin", 0), Main));
    EXPECT_TRUE(TookError("[Inventory]: Item is null/zero"));
}

TEST_F(InventoryTest, DefaultEquipmentGivesWayAndComesBack) {
    const auto carrier = Carrier("{ItemData: things#Cap, InventoryType: DefaultEquipment}");
    const auto worn = [&](const char* name) { return carrier->GetItemsAmountByInventoryType(Thing(name), Equipment); };
    // A default cannot be taken off, whether it is named by the very item in the cell or by a new
    // one of the same kind.
    EXPECT_FALSE(carrier->RemoveItem(carrier->Inventories[Equipment][0], Equipment, true));
    EXPECT_FALSE(carrier->RemoveItem(Item("Cap"), Equipment, true));

    // Only a default gives way: Helmet pushes Cap off Head, but a second Helmet finds the slot
    // busy because the first one is ordinary equipment.
    EXPECT_TRUE(carrier->AddItem(Item("Helmet"), Equipment));
    EXPECT_EQ(worn("Cap"), 0);
    EXPECT_FALSE(carrier->AddItem(Item("Helmet"), Equipment));
    EXPECT_TRUE(TookError("[Inventory]: Can't add 'Helmet', because slot 'Head' is busy"));

    EXPECT_TRUE(carrier->RemoveItem(Item("Helmet"), Equipment, true));
    EXPECT_EQ(worn("Cap"), 1);
}

TEST_F(InventoryTest, RefusalsLeaveTheDefaultsAsTheyAre) {
    const auto carrier = Carrier("{ItemData: things#Cap, InventoryType: DefaultEquipment}");
    const SharedItem cap = carrier->GetDefaultEquipmentItemData(EquipmentSlots::Head);
    // Writing to the cell goes past the checks of AddItem, so Head is claimed by both the default
    // Cap and Hood. Helmet could displace Cap but not Hood, and the refusal must come before Cap
    // is touched.
    carrier->Inventories[Equipment][1] = Item("Hood");
    EXPECT_FALSE(carrier->AddItem(Item("Helmet"), Equipment));
    EXPECT_EQ(carrier->Inventories[Equipment][0], cap);

    carrier->RemoveItem(cap, Equipment, false);
    carrier->UpdateDefaultEquipments();
    EXPECT_EQ(carrier->GetDefaultEquipmentItemData(EquipmentSlots::Head), nullptr);
    // No errors were taken earlier, so this counts those of the whole test.
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(InventoryTest, TemplatesThatDefinitionsNameAreRefusedAtTheirLineWhenOfAnotherKind) {
    // Each is loaded only where it is used: without the check, a drop, a weapon in hand, a shot or a popup would be
    // the first to meet it.
    WriteContent("bare.yaml", "name: Bare");
    // Each pair holds a definition and the start of its refusal. The second one has a valid
    // _template, so that only _equipmentTemplate can be at fault.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"{type: InventoryItemInfo, _template: bare}",
         "_template: 'bare' is not an item to pick up: it has no PickableItem"},
        {"{type: EquippableInfo, _template: pickup, _equipmentTemplate: pickup}",
         "_equipmentTemplate: 'pickup' is not equipment to hold: it has no Equippable"},
        {"{type: ProjectileInfo, _template: pickup}",
         "_template: 'pickup' is not a projectile to fire: it has no Projectile"},
        {"{type: PopupInfo, _popupName: MessagePopup, _popupAsset: bare}",
         "_popupAsset: 'bare' is not a popup: it has no PopupUI"},
    };
    for (const auto& [definition, refusal] : cases) {
        SCOPED_TRACE(definition);
        WriteContent("bad.yaml", definition);
        EXPECT_FALSE(Content::Load<Asset>("bad"));
        EXPECT_THAT(TakeErrors(), testing::Contains(testing::StartsWith(fmt::format("bad.yaml:1: {}", refusal))));
        RunFrames();
    }
    // A shop item shows any shape.
    WriteContent("shown.yaml", "{type: TemplateItemInfo, _template: bare}");
    EXPECT_TRUE(Content::Load<TemplateItemInfo>("shown"));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(InventoryTest, ATemplateReachedThroughACycleIsCheckedOnceItIsWhole) {
    // The template is still being built when its item names it, and is checked when it is done.
    WriteContent("loop.yaml",
                 "{name: Loop, components: [InventorySystem: {_startInventoryStacks: [{ItemData: looped}]}]}");
    WriteContent("looped.yaml", "{type: InventoryItemInfo, _template: loop}");
    // Loading loop reads looped, which names loop again before it is finished. Loop has an
    // InventorySystem but no PickableItem, so the postponed check still refuses it.
    Content::Load<SceneObject>("loop");
    EXPECT_THAT(TakeErrors(),
                testing::Contains(testing::StartsWith("looped.yaml:1: _template: 'loop' is not an item to pick up")));
    RunFrames();

    // A pickup that carries the item that drops it is whole by then.
    WriteContent("drop.yaml", R"(
        components:
          - RigidBody: {UseGravity: false}
          - SphereCollider: {IsTrigger: true}
          - PickableItem: {_itemData: dropped, _rigidbody: .}
    )");
    WriteContent("dropped.yaml", "{type: InventoryItemInfo, _template: drop}");
    EXPECT_TRUE(Content::Load<SceneObject>("drop"));
    EXPECT_TRUE(Content::Load<InventoryItemInfo>("dropped"));
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(InventoryTest, DroppingAndPickingUpLosesAndDoublesNothing) {
    const auto carrier = Carrier("{ItemData: {Info: things#Coin, _amount: 4}}");
    EXPECT_TRUE(carrier->DropItem(Item("Coin", 2), Main));
    // The first drop leaves 2 of the 4 coins in the cell, and this one takes the cell's own item.
    // Each coin becomes a pickup of its own, hence 4 pickups and not 2.
    EXPECT_TRUE(carrier->DropItem(carrier->Inventories[Main][0], Main));
    EXPECT_EQ(carrier->GetAllItemsAmount(Thing("Coin")), 0);
    RunFrames(2);

    const auto pickups = FindAllInScene<PickableItem>();
    ASSERT_EQ(pickups.size(), 4u);
    EXPECT_TRUE(IsNear(pickups[0]->GetTransform().Position(), {0, 0, 5}, 0.1f));
    EXPECT_TRUE(IsNear(pickups[0]->Find<RigidBody>()->Velocity(), {0, 0, 2}, 0.01f));
    // The coins leave z = 5 at 2 units per second, so a carrier at z = 6 stands in their way and
    // meets them all within the second.
    carrier->GetTransform().SetPosition({0, 0, 6});
    RunSeconds(1);
    EXPECT_EQ(carrier->GetAllItemsAmount(Thing("Coin")), 4);
    EXPECT_TRUE(FindAllInScene<PickableItem>().empty());
}

TEST_F(InventoryTest, DropsTheVeryItemEvenAsItsCarrierDies) {
    const auto carrier = Carrier("{ItemData: things#Cap}, {ItemData: things#Cap}");
    // This copy keeps both caps alive and gives their identities for the comparisons below; they
    // are alike in all but their address.
    const InventorySystem::Cells before = carrier->Inventories[Main];
    carrier->DropItem(before[1], Main);
    EXPECT_EQ(carrier->Inventories[Main], (InventorySystem::Cells{before[0], nullptr}));
    // No frame has run since the drop, so the pickup must appear with its item although the
    // carrier is already going.
    carrier->GetSceneObject().Destroy();
    RunFrames(2);
    EXPECT_EQ(FindInScene<PickableItem>()->ItemData(), before[1]);
}

TEST_F(InventoryTest, APickupStaysWhenRefusedAndGoesToOneTakerOnly) {
    const auto helmet = Lay(Item("Helmet"));
    // Two caps fill both cells of Main, so there is no room and the pickup must remain for the
    // next carrier. Once taken, it refuses a third carrier even though that one has room.
    EXPECT_FALSE(helmet->PickupItem(Carrier("{ItemData: things#Cap}, {ItemData: things#Cap}")));
    EXPECT_TRUE(helmet->PickupItem(Carrier()));
    EXPECT_FALSE(helmet->PickupItem(Carrier()));

    const SharedItem empty = Item("Gun");
    // The pickup template sets _cantPickupOnNoAmmo, so a gun with newly made attributes is refused
    // despite an empty inventory, and its pickup is not marked to be destroyed.
    empty->SetAttributes(std::make_shared<ShootableAttributes>());
    const auto gun = Lay(empty);
    EXPECT_FALSE(gun->PickupItem(Carrier()));
    EXPECT_FALSE(gun->IsDoomed());
}

}  // namespace
}  // namespace test
