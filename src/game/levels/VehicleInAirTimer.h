#pragma once

#include "foundation/timers/TimersController.h"
#include "utils/sensing/Raycaster.h"

namespace Rudvane {
class VehicleController;
}

namespace Tavrolin::Scripts::Game {

/// Raises its event once a vehicle has flown for long with no ground below or ahead.
class VehicleInAirTimer : public engine::Component {
public:
    engine::WiredEvent<> OnCarInAirTimerEnd;

    helpful::TimerInfo& RestartAfterTimerInAir() { return _restartAfterTimerInAir; }

    static void Describe(engine::Type<VehicleInAirTimer>& type);

protected:
    void Created() override;
    /// In the physics steps, as its timer counts, so that a flight is timed alike at every frame rate.
    void PhysicsStep() override;
    void Disabled() override { StopTimer(); }

private:
    bool SeesGround(engine::Vector3 direction);
    void StopTimer();

    engine::Ref<Rudvane::VehicleController> _vehicleController;
    helpful::TimerInfo _restartAfterTimerInAir{5.0, helpful::TimersController::Scheduler::FixedTimeScale};
    helpful::Raycaster _raycaster;
    int _inAirTimerTag = 0;
    bool _isTimerStarted = false;  ///< stays set after it fires, so that one flight raises the event once
};

}  // namespace Tavrolin::Scripts::Game
