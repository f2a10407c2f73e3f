/*
 * Runs the follow camera on the update stream picked in its settings, and takes the split-screen
 * state from the game controller.
 */
#include "vehicle/adaptations/CustomCameraController.h"

#include "vehicle/demo/GameController.h"

namespace Tavrolin::Scripts::HelpfulScripts::Extensions::DrivolaneExtensions {

using engine::Stream;

ENGINE_REGISTER(CustomCameraController);

void CustomCameraController::Describe(engine::Type<CustomCameraController>& type) {
    type.Extends<FollowCamera>();
    type.Field("UpdateType", &CustomCameraController::UpdateType);
}

void CustomCameraController::Started() {
    FollowCamera::Started();
    // The speed is sampled every physics step, whichever stream moves the camera.
    Subscribe(Stream::PhysicsStep, [this] { UpdateSpeed(); });

    const auto follow = [this] { UpdateCamera(); };
    // The stream is chosen once, at the start; changing UpdateType afterwards does not move the
    // subscription.
    if (UpdateType == helpful::UpdateType::PerPhysicsStep) Subscribe(Stream::PhysicsStep, follow);
    if (UpdateType == helpful::UpdateType::PerFrame) Subscribe(Stream::Frame, follow);
    if (UpdateType == helpful::UpdateType::PerFrameLate) Subscribe(Stream::LateFrame, follow);
}

bool CustomCameraController::SharesScreen() const {
    return Rudvane::GameController::SplitScreen();
}

}  // namespace Tavrolin::Scripts::HelpfulScripts::Extensions::DrivolaneExtensions
