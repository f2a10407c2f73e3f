/*
 * Hands the view over to the director camera when a run is over. A finish, a fall and a loss in
 * which another player finished all lead to `ChangeToDirectorCamera`; other losses leave the
 * camera as it is. The subscriptions last only while the component is enabled.
 */
#include "game/levels/OnGameEndListener.h"

#include "foundation/events/EventController.h"

namespace Tavrolin::Scripts::Game {

using helpful::CustomEventMessage;
using helpful::DefaultEventMessage;
using helpful::EventController;

void OnGameEndListener::Describe(engine::Type<OnGameEndListener>& type) {
    type.Field("_cameraDirector", &OnGameEndListener::_cameraDirector);
    type.Field("_cameraController", &OnGameEndListener::_cameraController);
    type.Field("_mainCameraTransform", &OnGameEndListener::_mainCameraTransform);
    type.Operation("ChangeToDirectorCamera", &OnGameEndListener::ChangeToDirectorCamera);
}
ENGINE_REGISTER(OnGameEndListener);

void OnGameEndListener::Enabled() {
    EventController::AddListener(DefaultEventMessage::OnGameFinish, this, &OnGameEndListener::ChangeToDirectorCamera);
    EventController::AddListener(DefaultEventMessage::OnPlayerLose, this, &OnGameEndListener::OnPlayerLose);
    EventController::AddListener(CustomEventMessage::OnFall, this, &OnGameEndListener::ChangeToDirectorCamera);
}

// Mirrors `Enabled` pair by pair: a listener added there needs its removal here.
void OnGameEndListener::Disabled() {
    EventController::RemoveListener(DefaultEventMessage::OnGameFinish, this,
                                    &OnGameEndListener::ChangeToDirectorCamera);
    EventController::RemoveListener(DefaultEventMessage::OnPlayerLose, this, &OnGameEndListener::OnPlayerLose);
    EventController::RemoveListener(CustomEventMessage::OnFall, this, &OnGameEndListener::ChangeToDirectorCamera);
}

void OnGameEndListener::OnPlayerLose(bool anotherPlayerFinished) {
    if (anotherPlayerFinished) ChangeToDirectorCamera();
}

// A fall and a later finish can both bring a run here, so each step has to bear being repeated.
void OnGameEndListener::ChangeToDirectorCamera() {
    _cameraDirector->SetEnabled(true);
    _cameraController->Uninitialize();
    // Without a parent the camera no longer inherits the movement of the object that carried it,
    // which leaves its pose to the director.
    _mainCameraTransform->SetParent(nullptr);
}

}  // namespace Tavrolin::Scripts::Game
