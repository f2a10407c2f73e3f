/*
 * Holds the vehicle's rigid body kinematic from Started until the physics step that lets it go.
 * While IsWaiting holds, both steps call SetDown to put the vehicle on the road, and only
 * PhysicsStep goes on to Release, after which neither step does anything more.
 */
#include "game/levels/CarStarter.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "foundation/events/EventController.h"
#include "game/levels/CountdownController.h"
#include "vehicle/core/StepOrder.h"

namespace Game {

using namespace engine;

void CarStarter::Describe(Type<CarStarter>& type) {
    type.Field("RoadLayerMask", &CarStarter::RoadLayerMask);
    type.Field("WaitInput", &CarStarter::WaitInput);
    type.Field("CanSnap", &CarStarter::CanSnap);
    type.ExecutionOrder(Rudvane::StepOrder::Drivers);
}
ENGINE_REGISTER(CarStarter);

void CarStarter::Created() {
    _countdownController = FindInScene<CountdownController>();
    _rigidbody = FindInParents<RigidBody>();
}

void CarStarter::Started() {
    constexpr float SnapAgainSeconds = 5;
    _rigidbody->SetKinematic(true);
    // Clearing the flag lets a vehicle that still waits be snapped again. After Release it has no
    // effect, as nothing calls SetDown then.
    CallAfter(SnapAgainSeconds, {this, [this] { _isSnapping = false; }}, TimeBase::Unscaled);
}

bool CarStarter::IsWaiting() const {
    return !_isStarted && (!_countdownController || _countdownController->IsCountdownFinished());
}

void CarStarter::PhysicsStep() {
    if (!IsWaiting() || (WaitInput && !Service<Input>().AnyHeld())) return;
    SetDown();
    Release();
}

void CarStarter::FrameStep() {
    if (IsWaiting()) SetDown();
}

void CarStarter::SetDown() {
    if (!_isSnapping && CanSnap) SnapToRoad();
}

void CarStarter::Release() {
    _rigidbody->SetKinematic(false);
    _isStarted = true;
    if (WaitInput) helpful::EventController::Invoke(helpful::DefaultEventMessage::FirstInput);
}

void CarStarter::SnapToRoad() {
    constexpr float Reach = 1000;
    constexpr float Lift = 0.5f;  // a ray that starts on the road's surface may miss it, and hit a road below
    Transform& vehicle = _rigidbody->GetTransform();
    const auto hit = Physics::Raycast(vehicle.Position() + Vector3::Up * Lift, Vector3::Down, Reach, {RoadLayerMask});
    // A miss leaves _isSnapping false, so the next waiting step casts again.
    if (!hit) return;
    _isSnapping = true;
    // The turn from the vehicle's up to the road's normal goes on top of its present rotation,
    // which tilts it to the slope and otherwise keeps its heading.
    vehicle.SetPose(hit->Point, Quaternion::FromTo(vehicle.Up(), hit->Normal) * vehicle.Rotation());
}

}  // namespace Game
