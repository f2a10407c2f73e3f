/*
 * Registers the concrete components built from the templates in the header. The assigning ones
 * pass a variable's value on to a wired event; the attaching ones write a value into a variable at
 * start.
 */
#include "foundation/variables/VariableBindings.h"

namespace Tavrolin::Scripts::HelpfulScripts::DataAssets::Constants::Variables::Extension {

namespace Assigning {

void AssignCameraVariable::Describe(engine::Type<AssignCameraVariable>& type) {
    // This Describe hides the inherited one, so the base is named to keep its fields.
    type.Extends<AssignVariableBase>();
    type.ExecutionOrder(-500);
}
ENGINE_REGISTER(AssignCameraVariable);
ENGINE_REGISTER(AssignSceneObjectVariable);
ENGINE_REGISTER(AssignObjectVariable);

}  // namespace Assigning

namespace Attaching {

ENGINE_REGISTER(AttachComponentToObjectVariable);
ENGINE_REGISTER(AttachToCameraVariable);
ENGINE_REGISTER(AttachToSceneObjectVariable);

}  // namespace Attaching

}  // namespace Tavrolin::Scripts::HelpfulScripts::DataAssets::Constants::Variables::Extension
