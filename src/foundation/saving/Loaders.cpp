/*
 * Registers the three concrete loaders; reading and raising events happen in LoaderBase.
 */
#include "foundation/saving/Loaders.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::SaveLoadEvents::Loaders {

ENGINE_REGISTER(LoaderBool);
ENGINE_REGISTER(LoaderInt);
ENGINE_REGISTER(LoaderString);

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::SaveLoadEvents::Loaders
