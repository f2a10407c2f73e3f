/*
 * Watches for flights that last too long. Each physics step looks for ground by the wheels,
 * straight down and along the velocity, and any hit cancels the countdown. Otherwise a single
 * timer runs until it raises the event.
 */
#include "game/levels/VehicleInAirTimer.h"

#include "engine/math/Hash.h"
#include "engine/physics/RigidBody.h"
#include "vehicle/core/VehicleController.h"

namespace Tavrolin::Scripts::Game {

using namespace engine;
using helpful::TimersController;

void VehicleInAirTimer::Describe(Type<VehicleInAirTimer>& type) {
    type.Field("_vehicleController", &VehicleInAirTimer::_vehicleController);
    type.Field("_restartAfterTimerInAir", &VehicleInAirTimer::_restartAfterTimerInAir);
    type.Field("_raycaster", &VehicleInAirTimer::_raycaster);
    type.Field("OnCarInAirTimerEnd", &VehicleInAirTimer::OnCarInAirTimerEnd);
}
ENGINE_REGISTER(VehicleInAirTimer);

void VehicleInAirTimer::Created() {
    // The instance ID makes the tag differ between vehicles, so that one landing does not cancel
    // another's timer.
    _inAirTimerTag = HashText(fmt::format("{}_InAirTimer", InstanceId()));
}

void VehicleInAirTimer::PhysicsStep() {
    if (_vehicleController->VehicleIsGrounded() || SeesGround(Vector3::Down) ||
        SeesGround(_vehicleController->RB()->Velocity().Normalized())) {
        return StopTimer();
    }
    // A timer already started is left to run; starting it again on each step would keep it from
    // ever ending.
    if (std::exchange(_isTimerStarted, true)) return;
    TimersController::Instance()->StartTimer(_restartAfterTimerInAir, _inAirTimerTag,
                                             {this, [this] { OnCarInAirTimerEnd.Invoke(); }});
}

bool VehicleInAirTimer::SeesGround(Vector3 direction) {
    // The raycaster is reused for both directions, so origin and direction are set anew before
    // every cast.
    _raycaster.SetOriginVector(_vehicleController->GetTransform().Position());
    _raycaster.SetDirectionVector(direction);
    return _raycaster.Cast() > 0;
}

void VehicleInAirTimer::StopTimer() {
    // The flag drops even if the timer service is already gone. With the default of 5 seconds,
    // ground seen after 4 cancels the count, and the next flight starts from zero.
    if (!std::exchange(_isTimerStarted, false)) return;
    if (const Ref<TimersController> timers = TimersController::Instance()) timers->RemoveTimer(_inAirTimerTag);
}

}  // namespace Tavrolin::Scripts::Game
