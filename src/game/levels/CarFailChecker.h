#pragma once

#include <optional>

#include "engine/Core.h"
#include "foundation/events/LossReport.h"

namespace Game {

/// Loses the run when its vehicle lies upside down, or stands against scenery, for too long. It watches from the first
/// input until the run ends.
class CarFailChecker : public engine::Component {
public:
    static constexpr float UPSIDE_DOWN_TIME = 5;  ///< s
    static constexpr float STUCK_TIME = 5;        ///< s

    engine::LayerMask StaticLayerMask;  ///< what a vehicle can be stuck against

    void Activate() { _isActive = true; }
    void Deactivate() { _isActive = false; }
    /// The failure that its vehicle has been in for the time that loses a run, where the run ended otherwise: stuck
    /// away from scenery, which loses no run by itself, and a rival came in meanwhile. None for a vehicle that goes.
    std::optional<Tavrolin::Scripts::DataAssets::Constants::LossCause> Failure() const;

    static void Describe(engine::Type<CarFailChecker>& type);

protected:
    void Created() override;
    /// In the physics steps, where the vehicle is, so that a run is lost on the same step at every frame rate.
    void PhysicsStep() override;

private:
    void OnPlayerLose(bool) { Deactivate(); }
    void CheckUpsideDown();
    void CheckStuck();
    bool IsBesideScenery() const;

    engine::Ref<engine::Transform> _carTransform;
    bool _isActive = false;
    float _elapseUpsideDownTime = 0;
    float _elapseStuckTime = 0;
    engine::Vector3 _lastPosition;  ///< where the present standstill began; zero for nowhere yet
};

}  // namespace Game
