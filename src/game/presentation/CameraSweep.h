#pragma once

#include "engine/Core.h"

namespace engine {
class Camera;
class Road;
}  // namespace engine

namespace Game {

/// Shows the road before the countdown: the main camera flies back along it from high above, and comes down into its
/// place behind the vehicle.
class CameraSweep : public engine::Component {
public:
    engine::Ref<engine::Road> Road;  ///< none for the one on or above this object
    float Duration = 4.8f;           ///< s, unscaled like the wait for the countdown
    float Reach = 170;               ///< m ahead of the vehicle at which the flight begins
    float Height = 46;               ///< m above the road there

    static void Describe(engine::Type<CameraSweep>& type);

protected:
    void Started() override;
    void LateFrameStep() override;

private:
    /// `share` is 1 at the far end of the flight and 0 on the camera's mount.
    void PlaceCamera(const engine::Transform& mount, float share) const;

    engine::Ref<engine::Camera> _camera;
    float _elapsed = 0;
};

}  // namespace Game
