/*
 * Registers the variable types with the engine; each is an empty class over ConstantBase, which
 * supplies the value, the change callbacks and the description.
 */
#include "foundation/variables/Variables.h"

namespace Tavrolin::Scripts::HelpfulScripts::DataAssets::Constants::Variables {

ENGINE_REGISTER(VariableFloat);
ENGINE_REGISTER(VariableInt);
ENGINE_REGISTER(VariableString);
ENGINE_REGISTER(VariableSceneObject);
ENGINE_REGISTER(VariableObject);
ENGINE_REGISTER(VariableCamera);
ENGINE_REGISTER(VariableAudioClip);
ENGINE_REGISTER(VariableAssetReference);

}  // namespace Tavrolin::Scripts::HelpfulScripts::DataAssets::Constants::Variables
