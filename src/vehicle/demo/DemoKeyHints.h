#pragma once

#include "engine/Core.h"

namespace Rudvane {

class CarController;
class FollowCamera;
class SimpleCharacterController;

/// Shows, of the demo's key hints, those whose key does something now. On foot the player gets into a vehicle only
/// where one is in reach ahead; at the wheel the player gets out of a vehicle that was entered on foot, hitches or
/// lets go of a trailer only at a vehicle whose hitch has one at it or in tow, and changes the view only where the
/// vehicle's camera has more than one that suits it. A hint left empty is not touched.
class DemoKeyHints : public engine::Component {
public:
    engine::Ref<engine::SceneObject> GetInOrOut;
    engine::Ref<engine::SceneObject> Hitch;
    engine::Ref<engine::SceneObject> Camera;

    static void Describe(engine::Type<DemoKeyHints>& type);

protected:
    void Enabled() override;
    void Started() override;
    void LateFrameStep() override;

private:
    /// The player gets in and out, and changes vehicle, only at the wheel or through the walker: what the hints read
    /// is looked for again then, and once the scene has been made, not on every frame.
    void LookAgain() { _looked = false; }

    bool _looked = false;
    engine::Ref<CarController> _car;
    engine::Ref<SimpleCharacterController> _walker;
    engine::Ref<FollowCamera> _camera;
};

}  // namespace Rudvane
