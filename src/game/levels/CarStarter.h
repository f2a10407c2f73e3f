#pragma once

#include "engine/Core.h"

namespace engine {
class RigidBody;
}

namespace Game {

class CountdownController;

/// Holds its vehicle until the countdown is over, or until the first input after that, and sets it down on the road.
class CarStarter : public engine::Component {
public:
    engine::LayerMask RoadLayerMask;
    bool WaitInput = false;  ///< the failure guards run only where this is set
    bool CanSnap = false;

    static void Describe(engine::Type<CarStarter>& type);

protected:
    void Created() override;
    void Started() override;
    /// The vehicle is let go at the start of a physics step, before it drives, so that it leaves in the step after
    /// the key went down at any frame rate.
    void PhysicsStep() override;
    void FrameStep() override;

private:
    /// The countdown is over and the vehicle still held.
    bool IsWaiting() const;
    void SetDown();
    void Release();
    void SnapToRoad();

    engine::Ref<engine::RigidBody> _rigidbody;
    engine::Ref<CountdownController> _countdownController;
    bool _isStarted = false;
    bool _isSnapping = false;  ///< a snap has hit the road
};

}  // namespace Game
