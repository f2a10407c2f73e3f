#pragma once

#include "foundation/names/Names.h"
#include "vehicle/camera/FollowCamera.h"

namespace Tavrolin::Scripts::HelpfulScripts::Extensions::DrivolaneExtensions {

/// The follow camera of the game's vehicles. It works at a moment of one's choice, and can share the screen.
class CustomCameraController : public Rudvane::FollowCamera {
public:
    helpful::UpdateType UpdateType = helpful::UpdateType::PerFrame;  ///< with `EndOfFrame` it never moves

    static void Describe(engine::Type<CustomCameraController>& type);

protected:
    void Started() override;
    bool SharesScreen() const override;
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Extensions::DrivolaneExtensions
