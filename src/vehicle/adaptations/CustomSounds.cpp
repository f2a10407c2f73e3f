/*
 * Registers the game's chassis and engine sounds, which add nothing to their bases.
 */
#include "vehicle/adaptations/CustomSounds.h"

namespace Tavrolin::Scripts::HelpfulScripts::Extensions::DrivolaneExtensions {

ENGINE_REGISTER(CustomVehicleSFX);
ENGINE_REGISTER(CustomCarSFX);

}  // namespace Tavrolin::Scripts::HelpfulScripts::Extensions::DrivolaneExtensions
