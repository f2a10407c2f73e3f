#include "foundation/saving/Savers.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils::SaveLoadEvents::Savers {

ENGINE_REGISTER(SaverBool);
ENGINE_REGISTER(SaverInt);
ENGINE_REGISTER(SaverString);

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils::SaveLoadEvents::Savers
