/*
 * Registers the fork-carried wheels of both namespaces with the engine.
 */
#include "vehicle/adaptations/BikeWheel.h"

namespace Rudvane {
ENGINE_REGISTER(BikeWheel);
}

namespace Tavrolin::Scripts::HelpfulScripts::Extensions::DrivolaneExtensions {
ENGINE_REGISTER(CustomBikeWheel);
}
