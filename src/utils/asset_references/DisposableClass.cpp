/*
 * Registers the object with the controller at the first Initialize that finds one; the flag is set
 * only then, so an attempt without a controller can be repeated.
 */
#include "utils/asset_references/DisposableClass.h"

#include "utils/asset_references/DisposablesController.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

void DisposableClass::Initialize() {
    if (_isInitialized) return;
    if (const auto controller = DisposablesController::Instance()) {
        controller->AddDisposableClass(*this);
        _isInitialized = true;
    }
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
