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
        WriteContent("things.yaml", R"(
            assets:
              Coin: {type: InventoryItemInfo, _stackable: true, _maxStackSize: 5, _template: pickup}
              Cap: {type: EquippableInfo, Name: Cap, _equipmentSlot: Head, _template: pickup}
              Helmet: {type: EquippableInfo, Name: Helmet, _equipmentSlot: Head, _template: pickup}
              Hood: {type: EquippableInfo, Name: Hood, _equipmentSlot: [Head, Body]}
              Gun: {type: ShootableInfo, _equipmentSlot: RightHandEquipment}
        )");
        WriteContent("pickup.yaml", R"(
            components:
              - RigidBody: {UseGravity: false}
              - SphereCollider: {IsTrigger: true}
              - TriggerEnterExitEvents
              - PickableItem: {_triggerEnterExitEvents: ., _pickupOnTriggerEnter: true, _destroyOnPickup: true,
                               _canBeThrown: true, _rigidbody: ., _cantPickupOnNoAmmo: true}
        )");
    }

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

    static Ref<InventoryItemInfo> Thing(const std::string& name) {
        return Content::Load<InventoryItemInfo>("things#" + name);
    }
    static SharedItem Item(const std::string& name, int amount = 1) {
        return std::make_shared<ItemData>(Thing(name), amount);
    }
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
    EXPECT_FALSE(carrier->AddItem(first, Main));
    EXPECT_TRUE(carrier->AddItem(Item("Coin", 4), Main));
    EXPECT_FALSE(carrier->AddItem(Item("Coin", 4), Main));
    EXPECT_EQ(Amounts(carrier), (std::vector{5, 2}));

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
    EXPECT_FALSE(carrier->RemoveItem(carrier->Inventories[Equipment][0], Equipment, true));
    EXPECT_FALSE(carrier->RemoveItem(Item("Cap"), Equipment, true));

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
    carrier->Inventories[Equipment][1] = Item("Hood");
    EXPECT_FALSE(carrier->AddItem(Item("Helmet"), Equipment));
    EXPECT_EQ(carrier->Inventories[Equipment][0], cap);

    carrier->RemoveItem(cap, Equipment, false);
    carrier->UpdateDefaultEquipments();
    EXPECT_EQ(carrier->GetDefaultEquipmentItemData(EquipmentSlots::Head), nullptr);
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(InventoryTest, DroppingAndPickingUpLosesAndDoublesNothing) {
    const auto carrier = Carrier("{ItemData: {Info: things#Coin, _amount: 4}}");
    EXPECT_TRUE(carrier->DropItem(Item("Coin", 2), Main));
    EXPECT_TRUE(carrier->DropItem(carrier->Inventories[Main][0], Main));
    EXPECT_EQ(carrier->GetAllItemsAmount(Thing("Coin")), 0);
    RunFrames(2);

    const auto pickups = FindAllInScene<PickableItem>();
    ASSERT_EQ(pickups.size(), 4u);
    EXPECT_TRUE(IsNear(pickups[0]->GetTransform().Position(), {0, 0, 5}, 0.1f));
    EXPECT_TRUE(IsNear(pickups[0]->Find<RigidBody>()->Velocity(), {0, 0, 2}, 0.01f));
    carrier->GetTransform().SetPosition({0, 0, 6});
    RunSeconds(1);
    EXPECT_EQ(carrier->GetAllItemsAmount(Thing("Coin")), 4);
    EXPECT_TRUE(FindAllInScene<PickableItem>().empty());
}

TEST_F(InventoryTest, DropsTheVeryItemEvenAsItsCarrierDies) {
    const auto carrier = Carrier("{ItemData: things#Cap}, {ItemData: things#Cap}");
    const InventorySystem::Cells before = carrier->Inventories[Main];
    carrier->DropItem(before[1], Main);
    EXPECT_EQ(carrier->Inventories[Main], (InventorySystem::Cells{before[0], nullptr}));
    carrier->GetSceneObject().Destroy();
    RunFrames(2);
    EXPECT_EQ(FindInScene<PickableItem>()->ItemData(), before[1]);
}

TEST_F(InventoryTest, APickupStaysWhenRefusedAndGoesToOneTakerOnly) {
    const auto helmet = Lay(Item("Helmet"));
    EXPECT_FALSE(helmet->PickupItem(Carrier("{ItemData: things#Cap}, {ItemData: things#Cap}")));
    EXPECT_TRUE(helmet->PickupItem(Carrier()));
    EXPECT_FALSE(helmet->PickupItem(Carrier()));

    const SharedItem empty = Item("Gun");
    empty->SetAttributes(std::make_shared<ShootableAttributes>());
    const auto gun = Lay(empty);
    EXPECT_FALSE(gun->PickupItem(Carrier()));
    EXPECT_FALSE(gun->IsDoomed());
}

}  // namespace
}  // namespace test
