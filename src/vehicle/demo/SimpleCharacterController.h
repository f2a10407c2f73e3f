#pragma once

#include "engine/Core.h"

namespace engine {
class Camera;
class CharacterBody;
}  // namespace engine

namespace Rudvane {

class CarController;
class CharacterInput;
class PlayerController;

/// The player on foot, who can get into the car in front of them and out again. Its origin is its centre.
class SimpleCharacterController : public engine::Component {
public:
    engine::Ref<engine::Camera> Camera;  ///< left out, the main camera
    engine::Ref<engine::Transform> CameraParent;
    engine::Ref<engine::Transform> CameraParentInCar;  ///< left out, the mount of the rig's camera
    engine::Ref<CharacterInput> Input;
    float MaxSpeed = 5;                                    ///< m/s
    engine::Ref<PlayerController> PlayerControllerForCar;  ///< left out, found or made at first use

    /// The vehicle straight ahead within reach, which the player would get into.
    engine::Ref<CarController> CarInReach() const;
    void TryEnterCar();
    void OnExitFromCar(engine::Ref<CarController> car);

    static void Describe(engine::Type<SimpleCharacterController>& type);

protected:
    void Created() override;
    void Enabled() override;
    void Started() override;
    void FrameStep() override;
    void Disabled() override;

private:
    void FindRig();
    void MountCamera(engine::Ref<engine::Transform> mount);

    engine::Ref<engine::CharacterBody> _body;
    float CameraVerticlaAngle = 0;  ///< degrees; positive looks down
};

}  // namespace Rudvane
