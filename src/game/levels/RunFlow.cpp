/*
 * Gathers the steps that run modes share for opening and closing popups, slowing time and wording
 * a loss. Popups are reached through events, so callers need no reference to the popup manager.
 * The functions keep no state of their own; they read the saved control type and the current loss
 * report when called.
 */
#include "game/levels/RunFlow.h"

#include "engine/feedback/TimeScaleManager.h"
#include "engine/ui/Text.h"
#include "foundation/events/EventController.h"
#include "foundation/saving/SaveController.h"
#include "game/levels/RunPopups.h"

namespace Game::RunFlow {

using namespace helpful;

void ShowPopup(PopupNames name) {
    EventController::Invoke(DefaultEventMessage::ShowPopupByEnum, name, MessageArguments());
}

void ClosePopup(PopupNames name) {
    EventController::Invoke(DefaultEventMessage::ClosePopupByEnum, name);
}

void ShowMobileControls() {
    const auto saved = engine::ParseEnum<ControlTypeNames>(SaveController::Load(GameValues::ControlType, ""));
    // A saved value that names no control type counts as `Mobile`, so a player who has never
    // chosen gets the on-screen controls.
    if (saved.value_or(ControlTypeNames::Mobile) == ControlTypeNames::Mobile) ShowPopup(PopupNames::MobileControlPopup);
}

void CloseRunInterface() {
    // Found first, since a search skips what is about to be destroyed.
    const auto controls = engine::FindInScene<Tavrolin::Scripts::UI::Popups::MobileControlPopup>();
    ClosePopup(PopupNames::GUIPopup);
    ClosePopup(PopupNames::MobileControlPopup);
    // The close above is only a request sent as an event; switching the object off hides the
    // controls at once.
    if (controls) controls->GetSceneObject().SetActive(false);
}

void SlowDown(float scale) {
    constexpr float Seconds = 0.5f;
    constexpr float BlendSpeed = 5;
    engine::Service<engine::TimeScaleManager>().SetFor(scale, Seconds, BlendSpeed);
}

std::string_view LossLine(LossCause cause) {
    switch (cause) {
        case LossCause::Unknown: return "";
        case LossCause::Restarted: return "You restarted the run";
        case LossCause::Stuck: return "You got stuck";
        case LossCause::UpsideDown: return "You flipped over";
        case LossCause::InAir: return "You flew off the track";
        case LossCause::OffRoad: return "You left the road";
        case LossCause::OffTheLand: return "You fell off the track";
        case LossCause::RiderFell: return "You fell off the motorcycle";
    }
    // Reached only by a value outside the enumeration. The switch has no default, which lets
    // compilers warn when a new cause is left without a line.
    return "";
}

void ShowLossLine(const engine::Ref<engine::Text>& field, helpful::LossCause otherwise) {
    if (!field) return;
    const helpful::LossCause sent = helpful::LossReport::Current();
    // The cause being sent wins. With `Stuck` sent and `UpsideDown` passed in, the line is "You
    // got stuck"; `otherwise` counts only while the sent cause is `Unknown`.
    const std::string_view line = LossLine(sent == helpful::LossCause::Unknown ? otherwise : sent);
    field->SetText(std::string(line));
    // Set both ways, so that a field shown for an earlier loss is hidden again when there is no
    // line.
    field->GetSceneObject().SetActive(!line.empty());
}

}  // namespace Game::RunFlow
