#pragma once

#include "kit/items/InventorySystem.h"

namespace engine {
class CharacterBody;
}

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::Items {
class Equippable;
}

namespace Range {

/// The player on the shooting range: walks, holds whatever its inventory has equipped, and uses and drops it.
class RangeShooter : public engine::Component {
public:
    float WalkSpeed = 4;   ///< m/s
    float TurnSpeed = 90;  ///< degrees a second
    engine::Ref<engine::Transform> Hand;

    engine::WiredEvent<std::string> ShowHand;  ///< in every frame: what it holds, with its rounds
    engine::WiredEvent<std::string> ShowBag;   ///< in every frame: what else it carries

    /// Puts away what it holds and takes the next equipment in the bag; after the last, its default equipment.
    void TakeNext();
    void DropHeld();
    /// Drops the first stack in the bag.
    void DropStack();

    static void Describe(engine::Type<RangeShooter>& type);

protected:
    void Created() override;
    void FrameStep() override;

private:
    helpful::InventorySystem::Cells& Bag() const { return _inventory->Inventories.at(helpful::InventoryType::Main); }
    helpful::SharedItem Equipped() const { return _inventory->Inventories.at(helpful::InventoryType::Equipment).at(0); }
    void Walk();
    void Hold(helpful::SharedItem item);
    void UseHeld();
    std::string HandText() const;
    std::string BagText() const;

    engine::Ref<engine::CharacterBody> _body;
    engine::Ref<helpful::InventorySystem> _inventory;
    helpful::SharedItem _heldItem;
    engine::Ref<Tavrolin::Scripts::HelpfulScripts::Inventory::Items::Equippable> _held;
    std::size_t _nextCell = 0;     ///< of the bag, where the search for equipment goes on
    bool _pressAwaitsUse = false;  ///< the use key went down, and the held item has not had a step since
    int _attacksOwed = 0;          ///< a melee weapon swings until it has begun so many attacks
};

}  // namespace Range
