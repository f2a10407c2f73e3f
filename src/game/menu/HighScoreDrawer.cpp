/*
 * Shows the saved endless score as a rounded amount, read afresh at each drawing.
 */
#include "game/menu/HighScoreDrawer.h"

#include "engine/Core.h"
#include "foundation/saving/SaveController.h"
#include "game/economy/BalanceManager.h"

namespace MainMenu::UI {

using namespace engine;
using helpful::SaveController;

void HighScoreDrawer::Describe(Type<HighScoreDrawer>& type) {
    type.Field("ScoreText", &HighScoreDrawer::ScoreText).Needed();
}
ENGINE_REGISTER(HighScoreDrawer);

// The score is loaded as a float, and 0 stands in when nothing has been saved.
void HighScoreDrawer::Draw() {
    ScoreText->SetText(
        std::to_string(Morvane::Scripts::Manager::RoundedAmount(SaveController::Load(HIGH_SCORE_KEY, 0.0f))));
}

}  // namespace MainMenu::UI
