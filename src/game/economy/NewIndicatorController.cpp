/*
 * Shows or hides a badge by a saved flag, which Enabled loads, falling back to shown, and
 * SetIndicatorActive writes. Controllers with the same SaveKey share one flag.
 */
#include "game/economy/NewIndicatorController.h"

#include "foundation/saving/SaveController.h"

namespace Game {

using helpful::SaveController;

void NewIndicatorController::SetIndicatorActive(bool active) {
    // Once the badge is hidden, a call with true can neither show it nor overwrite the saved
    // dismissal.
    if (!Indicator->IsActive()) return;
    Indicator->SetActive(active);
    SaveController::Save(SaveKey, active);
}

void NewIndicatorController::Enabled() {
    Indicator->SetActive(SaveController::Load(SaveKey, true));
}

void NewIndicatorController::Describe(engine::Type<NewIndicatorController>& type) {
    type.Field("SaveKey", &NewIndicatorController::SaveKey).Field("Indicator", &NewIndicatorController::Indicator);
    type.Operation("SetIndicatorActive", &NewIndicatorController::SetIndicatorActive);
}
ENGINE_REGISTER(NewIndicatorController);

}  // namespace Game
