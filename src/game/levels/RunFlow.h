#pragma once

#include "foundation/events/LossReport.h"
#include "foundation/names/Names.h"

namespace engine {
class Text;
}

/// The steps with which a run begins and ends in every mode.
namespace Game::RunFlow {

inline constexpr int MenuSceneIndex = 1;
inline constexpr float WinPanelDelay = 1.5f;  ///< unscaled seconds after the finish

void ShowPopup(helpful::PopupNames name);
void ClosePopup(helpful::PopupNames name);

/// Opens the on-screen controls when the saved control type asks for them.
void ShowMobileControls();
/// Closes the run's buttons and on-screen controls.
void CloseRunInterface();
/// Half a second of slow motion.
void SlowDown(float scale);

/// What an end panel says of a failure: "You got stuck". Empty for an unknown cause.
std::string_view LossLine(helpful::LossCause cause);
/// Writes the line of the loss being sent, or else of `otherwise`, into an end panel's field, and shows the field only
/// when there is one.
void ShowLossLine(const engine::Ref<engine::Text>& field, helpful::LossCause otherwise = helpful::LossCause::Unknown);

}  // namespace Game::RunFlow
