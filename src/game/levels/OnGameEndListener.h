#pragma once

#include "engine/render/CameraDirector.h"
#include "vehicle/adaptations/CustomCameraController.h"

namespace Tavrolin::Scripts::Game {

/// Takes the camera off the vehicle and gives it to the director when a run ends or the rider falls.
class OnGameEndListener : public engine::Component {
public:
    void ChangeToDirectorCamera();

    static void Describe(engine::Type<OnGameEndListener>& type);

protected:
    void Enabled() override;
    void Disabled() override;

private:
    void OnPlayerLose(bool anotherPlayerFinished);

    engine::Ref<engine::CameraDirector> _cameraDirector;
    engine::Ref<HelpfulScripts::Extensions::DrivolaneExtensions::CustomCameraController> _cameraController;
    engine::Ref<engine::Transform> _mainCameraTransform;
};

}  // namespace Tavrolin::Scripts::Game
