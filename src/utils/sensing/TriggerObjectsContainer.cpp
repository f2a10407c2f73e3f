/*
 * Registers the collider container; its behaviour is in the header's templates.
 */
#include "utils/sensing/TriggerObjectsContainer.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

using namespace engine;

ENGINE_REGISTER(ColliderTriggerObjectsContainer);

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
