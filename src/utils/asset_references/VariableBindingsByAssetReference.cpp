/*
 * Registers the concrete bindings, each a template base filled in for one kind of variable, since
 * a template by itself is not a type. One group watches the variable that it loads, the other
 * writes a value into it.
 */
#include "utils/asset_references/VariableBindingsByAssetReference.h"

namespace Tavrolin::Scripts::HelpfulScripts::DataAssets::Constants::Variables::Extension {

namespace Assigning::ByAssetReference {

ENGINE_REGISTER(AssignAudioClipVariableByAssetReference);
ENGINE_REGISTER(AssignCameraVariableByAssetReference);
ENGINE_REGISTER(AssignSceneObjectVariableByAssetReference);
ENGINE_REGISTER(AssignObjectVariableByAssetReference);

}  // namespace Assigning::ByAssetReference

namespace Attaching::ByAssetReference {

ENGINE_REGISTER(AttachComponentToObjectVariableByAssetReference);
ENGINE_REGISTER(AttachToAudioClipVariableByAssetReference);
ENGINE_REGISTER(AttachToCameraVariableByAssetReference);
ENGINE_REGISTER(AttachToSceneObjectVariableByAssetReference);

}  // namespace Attaching::ByAssetReference

}  // namespace Tavrolin::Scripts::HelpfulScripts::DataAssets::Constants::Variables::Extension
