#pragma once

#include "vehicle/sound/CarSFX.h"

namespace Tavrolin::Scripts::HelpfulScripts::Extensions::DrivolaneExtensions {

/// The game's variant of the chassis sounds. It is no `VehicleSFX`, so neither glass nor the player rig reach it.
class CustomVehicleSFX : public Rudvane::ChassisSounds {};

/// The game's variant of a car's voice.
class CustomCarSFX : public Rudvane::EngineSounds {};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Extensions::DrivolaneExtensions
