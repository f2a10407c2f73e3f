/*
 * Registers the race and pursuit drivers that can let go in the air.
 */
#include "vehicle/adaptations/CustomAIControls.h"

namespace Tavrolin::Scripts::HelpfulScripts::Extensions::DrivolaneExtensions {

ENGINE_REGISTER(CustomRaceAIControl);
ENGINE_REGISTER(CustomPursuitAIControl);

}  // namespace Tavrolin::Scripts::HelpfulScripts::Extensions::DrivolaneExtensions
