#pragma once

#include "engine/content/Codec.h"
#include "engine/core/Enum.h"

namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos {

/// Flags for the places that a piece of equipment takes up. In content: one name or a list.
ENGINE_ENUM(EquipmentSlots, Head = 1, Body = 2, LeftLeg = 4, RightLeg = 8, LeftFoot = 16, RightFoot = 32, LeftArm = 64,
            RightArm = 128, LeftHand = 256, RightHand = 512, LeftHandEquipment = 1024, RightHandEquipment = 2048,
            HandsEquipment = 3072, All = 4095);

constexpr EquipmentSlots operator|(EquipmentSlots first, EquipmentSlots second) {
    return static_cast<EquipmentSlots>(static_cast<int>(first) | static_cast<int>(second));
}

constexpr bool LiesInside(EquipmentSlots inner, EquipmentSlots outer) {
    return (inner | outer) == outer;
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos

namespace engine {
ENGINE_PLAIN_CODEC(Tavrolin::Scripts::HelpfulScripts::Inventory::ItemInfos::EquipmentSlots);
}
