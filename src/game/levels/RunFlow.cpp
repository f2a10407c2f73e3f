#include "game/levels/RunFlow.h"

#include "engine/feedback/TimeScaleManager.h"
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
    if (saved.value_or(ControlTypeNames::Mobile) == ControlTypeNames::Mobile) ShowPopup(PopupNames::MobileControlPopup);
}

void CloseRunInterface() {
    // Found first, since a search skips what is about to be destroyed.
    const auto controls = engine::FindInScene<Tavrolin::Scripts::UI::Popups::MobileControlPopup>();
    ClosePopup(PopupNames::GUIPopup);
    ClosePopup(PopupNames::MobileControlPopup);
    if (controls) controls->GetSceneObject().SetActive(false);
}

void SlowDown(float scale) {
    constexpr float Seconds = 0.5f;
    constexpr float BlendSpeed = 5;
    engine::Service<engine::TimeScaleManager>().SetFor(scale, Seconds, BlendSpeed);
}

}  // namespace Game::RunFlow
