/*
 * Runs the player once a frame: it moves the body, answers the item keys, works the held item and
 * then reports hand and bag as text. The inventory decides what is held. Taking and dropping
 * change only its cells, and FrameStep calls Hold when the equipped item is no longer the one last
 * put in the hand. A use can outlast the key press, through a latch and, for melee weapons, a
 * count of attacks still owed.
 */
#include "game/range/RangeShooter.h"

#include "engine/input/NamedAxes.h"
#include "engine/physics/CharacterBody.h"
#include "foundation/lifetime/Release.h"
#include "kit/weapons/Melee.h"

namespace Range {

using namespace engine;

using namespace helpful;

void RangeShooter::Describe(Type<RangeShooter>& type) {
    type.Field("WalkSpeed", &RangeShooter::WalkSpeed, ValueRange{0, ranges::Speeds.High});
    type.Field("TurnSpeed", &RangeShooter::TurnSpeed, ValueRange{0, ranges::Speeds.High});
    type.Field("Hand", &RangeShooter::Hand);
    type.Field("ShowHand", &RangeShooter::ShowHand);
    type.Field("ShowBag", &RangeShooter::ShowBag);
    type.Operation("TakeNext", &RangeShooter::TakeNext);
    type.Operation("DropHeld", &RangeShooter::DropHeld);
    type.Operation("DropStack", &RangeShooter::DropStack);
}
ENGINE_REGISTER(RangeShooter);

void RangeShooter::Created() {
    _body = Find<CharacterBody>();
    _inventory = Find<InventorySystem>();
}

void RangeShooter::FrameStep() {
    const NamedAxes& axes = Service<NamedAxes>();
    Walk();
    if (axes.Button("NextItem").Pressed()) TakeNext();
    if (axes.Button("DropItem").Pressed()) DropHeld();
    if (axes.Button("DropStack").Pressed()) DropStack();
    // Comes after the item keys and before UseHeld, so that a swap made in this frame is used and
    // shown in the same frame.
    if (Equipped() != _heldItem) Hold(Equipped());
    if (_held) UseHeld();
    ShowHand.Invoke(HandText());
    ShowBag.Invoke(BagText());
}

void RangeShooter::TakeNext() {
    SharedItem next;
    while (!next && _nextCell < Bag().size()) {
        // Empty cells and items without a slot are passed over. The index moves on with each look,
        // so the next call resumes behind the item found here.
        if (const SharedItem cell = Bag()[_nextCell++]; cell && cell->Slot()) next = cell;
    }
    if (next) {
        // Taken out of the bag before the held item is put in, so that a full bag can have room
        // for the exchange.
        _inventory->RemoveItem(next, InventoryType::Main, false);
    } else {
        // The end of the bag was reached: this call equips nothing from it, and the next one
        // searches from cell 0 again.
        _nextCell = 0;
    }

    const SharedItem held = Equipped();
    const bool isOwn = held && !_inventory->IsDefaultInventoryContainsItem(held->Info);
    // The held item leaves the equipment only once the bag has accepted it, so a refusal does not
    // lose it. Default equipment is not put in the bag.
    if (isOwn && _inventory->AddItem(held, InventoryType::Main)) {
        _inventory->RemoveItem(held, InventoryType::Equipment, true);
    }
    if (next) _inventory->AddItem(next, InventoryType::Equipment);
}

void RangeShooter::DropHeld() {
    if (Equipped()) _inventory->DropItem(Equipped(), InventoryType::Equipment);
    _nextCell = 0;
}

void RangeShooter::DropStack() {
    const auto isStack = [](const SharedItem& cell) { return cell && cell->IsStackable() && cell->Amount() > 0; };
    const auto stack = std::ranges::find_if(Bag(), isStack);
    if (stack != Bag().end()) _inventory->DropItem(*stack, InventoryType::Main);
}

void RangeShooter::Walk() {
    const NamedAxes& axes = Service<NamedAxes>();
    GetTransform().Rotate({0, axes.Axis("Turn") * TurnSpeed * Time::Delta(), 0});
    const Vector3 wish(axes.Axis("Horizontal"), 0, axes.Axis("Vertical"));
    // Forward and sideways together would give a length of 1.41. Cut to 1, a diagonal walk is as
    // fast as a straight one, 4 m/s by default.
    _body->Walk(GetTransform().TransformDirection(ClampLength(wish, 1)) * WalkSpeed);
}

// Replaces the object in the hand; a null item leaves the hand empty. The latch and the attack
// count belong to the item put away, and if kept they would set off the new one without a press.
void RangeShooter::Hold(SharedItem item) {
    HelpersAndExtensions::Release(std::exchange(_held, nullptr));
    _heldItem = item;
    _pressAwaitsUse = false;
    _attacksOwed = 0;
    if (!item) return;
    const Ref<EquippableInfo> info = item->Info.As<EquippableInfo>();
    const LoadBudget::Asker asker(*info, "_equipmentTemplate");
    _held = info->EquipmentTemplate().Instantiate(Hand)->Find<Equippable>();
    _held->Initialize(item);
    _held->OnUsed.Add({this, [this](bool, EquipmentSlots, Ref<Equippable>) { _pressAwaitsUse = false; }});
    if (const Ref<Weapon> weapon = _held.As<Weapon>()) weapon->SetIgnoreColliders({_body});
}

void RangeShooter::UseHeld() {
    const NamedAxes& axes = Service<NamedAxes>();
    if (axes.Button("Reload").Pressed()) _held->StartReload();
    // The weapon acts in physics steps, and a frame may have none. So a press keeps the trigger pulled until the
    // weapon has had a step, however short the press was; a melee weapon, until the swing that follows has ended.
    const LatchedButton& use = axes.Button("Use");
    const Ref<Melee> melee = _held.As<Melee>();
    if (use.Pressed()) {
        _pressAwaitsUse = true;
        // One more than have begun: a press after 3 attacks sets 4, and the trigger stays pulled
        // until the fourth has begun.
        if (melee) _attacksOwed = melee->AttacksBegun() + 1;
    }
    // The count is met as soon as the swing begins, so IsAttacking is what holds the trigger from
    // there to its end.
    const bool owesSwing = melee && (melee->AttacksBegun() < _attacksOwed || melee->IsAttacking());
    if (use.Held() || _pressAwaitsUse || owesSwing) {
        _held->StartUsing();
        // An item in use keeps its latch and count for the next frame; one that did not start
        // falls through and is let go.
        if (_held->IsUsing()) return;
    }
    // What cannot be used now forgets the press.
    _held->StopUsing();
    _pressAwaitsUse = false;
    if (melee) _attacksOwed = melee->AttacksBegun();
}

std::string RangeShooter::HandText() const {
    if (!_held) return "Empty hands";
    const std::string& name = _heldItem->Info->Name();
    const auto rounds = _heldItem->AttributesAs<ShootableAttributes>();
    if (!rounds) return name;
    return _held->IsReloading() ? name + " reloading"
                                : fmt::format("{} {} / {}", name, rounds->AmmoInClip, rounds->Ammo);
}

std::string RangeShooter::BagText() const {
    std::string list;
    for (const SharedItem& cell : Bag()) {
        // Only stackable items show a number, as in "Bag: Pistol, Rounds x30".
        if (!cell || cell->Amount() == 0) continue;
        list += (list.empty() ? "" : ", ") + cell->Info->Name();
        if (cell->IsStackable()) list += fmt::format(" x{}", cell->Amount());
    }
    return "Bag: " + (list.empty() ? "empty" : list);
}

}  // namespace Range
