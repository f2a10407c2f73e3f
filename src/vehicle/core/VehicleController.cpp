/*
 * Prepares a vehicle's rigid body and bounding box at creation, then keeps its speed, travel angle
 * and ground contact current for others to read. The renderers are measured once, and the size,
 * the detection trigger and the bounds gizmo draw on that result. The physics step overwrites the
 * motion values that speed conversion and direction interpret, so between steps their answers
 * describe the last one. Resets and collisions are announced through callback lists, while repair
 * is passed to a damage component on the same object.
 */
#include "vehicle/core/VehicleController.h"

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/MeshRenderer.h"
#include "vehicle/core/Settings.h"
#include "vehicle/core/StepOrder.h"
#include "vehicle/core/VehicleParts.h"
#include "vehicle/core/Wheel.h"
#include "vehicle/core/helpers/MathExtentions.h"

namespace Rudvane {

using namespace engine;

namespace {
constexpr double VisibilityCheckSeconds = 0.5;
constexpr float MinSpeedForVelocityAngle = 0.1f;  // m/s
constexpr float MinSpeedForDirection = 1;         // m/s
constexpr float ResetLift = 2;                    // m
}  // namespace

ENGINE_REGISTER(VehicleController);

void VehicleController::Describe(engine::Type<VehicleController>& type) {
    type.ExecutionOrder(StepOrder::Vehicles);
    type.Field("ShowBoundsGizmo", &VehicleController::ShowBoundsGizmo);
    type.Field("VehicleName", &VehicleController::VehicleName);
    type.Field("Wheels", &VehicleController::Wheels);
    type.Field("COM", &VehicleController::COM);
    type.Field("BaseViews", &VehicleController::BaseViews);
    type.Field("FirstPersonCameraPos", &VehicleController::FirstPersonCameraPos);
    type.Operation("ResetVehicle", &VehicleController::ResetVehicle);
    type.Operation("RestoreVehicle", &VehicleController::RestoreVehicle);
    type.Operation("DrawGizmos", &VehicleController::DrawGizmos);
}

void VehicleController::Created() {
    // The local position is relative to COM's parent, so COM has to be a direct child for it to be
    // a point in the body's own space.
    _body = Find<RigidBody>();
    _body->SetCenterOfMass(COM->LocalPosition());

    // Unturned, the renderers' world boxes are boxes in the vehicle's own axes.
    const Quaternion rotation = GetTransform().Rotation();
    GetTransform().SetRotation(Quaternion::Identity);
    Measure();
    GetTransform().SetRotation(rotation);
    AddDetectionTrigger();
}

void VehicleController::Measure() {
    const auto renderers = FindAllInChildren<MeshRenderer>();
    // At least one renderer must exist in the vehicle's hierarchy, as at(0) throws on an empty
    // list.
    Ref<MeshRenderer> largest = renderers.at(0);
    engine::Bounds all = largest->WorldBounds();
    for (const Ref<MeshRenderer>& renderer : renderers) {
        const engine::Bounds box = renderer->WorldBounds();
        all.Encapsulate(box);
        // Compares diagonals, not volumes: extents of (2, 0, 0) give 4 and beat (1, 1, 1) with 3.
        // On a tie the earlier renderer stays.
        if (box.Extents.LengthSquared() > largest->WorldBounds().Extents.LengthSquared()) largest = renderer;
    }
    _bounds = {GetTransform().InverseTransformPoint(all.Center), all.Extents};
    if (BaseViews.empty()) BaseViews = {largest};
}

void VehicleController::AddDetectionTrigger() {
    const Ref<SceneObject> object = SceneObject::Create("Collider for AI detection", &GetTransform());
    object->SetLayer(B::GameSettings().LayerForAiDetection);
    object->Add<BoxCollider>([this](BoxCollider& box) {
        box.SetTrigger(true);
        box.SetSize(_bounds.Size());
        box.SetCenter(_bounds.Center);
    });
}

void VehicleController::PhysicsStep() {
    const Vector3 velocity = _body->Velocity();
    const Vector3 overGround = GetTransform().InverseTransformDirection(velocity).WithY(0);
    _currentSpeed = velocity.Length();
    _prevVelocityAngle = _velocityAngle;
    // Atan2 takes x before z, so that straight ahead is 0: a local velocity of (1, 0, 1) gives 45
    // degrees and (0, 0, -5) gives 180. At a crawl the direction would be mostly noise, hence the
    // fixed 0.
    _velocityAngle =
        overGround.Length() > MinSpeedForVelocityAngle ? std::atan2(overGround.x, overGround.z) * Rad2Deg : 0;
    _isGrounded =
        std::any_of(Wheels.begin(), Wheels.end(), [](const Ref<Wheel>& wheel) { return wheel->IsGrounded(); });
}

float VehicleController::Size() const {
    const Vector3 size = _bounds.Size();
    return std::max({size.x, size.y, size.z});
}

Ref<IVehicleSFX> VehicleController::VehicleSFX() {
    // Only a found component is remembered; while there is none, every call searches again.
    if (!_sound) _sound = FindInChildren<IVehicleSFX>();
    return _sound;
}

bool VehicleController::VehicleIsVisible() {
    // Wheels ask this on every late frame step, so the cameras are checked at most once per
    // interval and the calls in between get the stored answer.
    if (Time::Now() - LastCheckVisibleTime > VisibilityCheckSeconds) {
        LastCheckVisibleTime = Time::Now();
        _VehicleIsVisible = std::any_of(BaseViews.begin(), BaseViews.end(),
                                        [](const Ref<MeshRenderer>& view) { return view->IsSeenByCamera(); });
    }
    return _VehicleIsVisible;
}

float VehicleController::SpeedInHour() const {
    const bool miles = B::GameSettings().EnumMeasurementSystem == MeasurementSystem::Mile;
    return _currentSpeed * (miles ? C::MPHMult : C::KPHMult);
}

int VehicleController::VehicleDirection() const {
    if (_currentSpeed < MinSpeedForDirection) return 0;
    // Sideways counts as backward: 89 degrees gives 1, while 90 and 120 give -1.
    return std::abs(_velocityAngle) >= 90 ? -1 : 1;
}

void VehicleController::ResetVehicle() {
    // Listeners of this first event still see the old pose and velocity; those of the second see
    // the new ones. Wheels use the second to clear their slips.
    BeforeResetVehicleAction.Invoke();
    _body->SetVelocity(Vector3::Zero);
    _body->SetAngularVelocity(Vector3::Zero);
    Transform& transform = GetTransform();
    // Only the yaw is kept, so a vehicle lying on its roof comes back upright with its heading.
    transform.SetPose(transform.Position() + Vector3::Up * ResetLift,
                      Quaternion::AngleAxis(transform.EulerAngles().y, Vector3::Up));
    AfterResetVehicleAction.Invoke();
}

void VehicleController::RestoreVehicle() {
    if (const Ref<IVehicleDamage> damage = Find<IVehicleDamage>()) {
        damage->RestoreCar();
    } else {
        Log::Error("VehicleDamageController component not found");
    }
}

void VehicleController::CollisionEntered(const Collision& collision) {
    CollisionAction.Invoke(*this, collision);
}

void VehicleController::CollisionStayed(const Collision& collision) {
    CollisionStayAction.Invoke(*this, collision);
}

void VehicleController::DrawGizmos() const {
    DebugDraw::Sphere(COM->Position(), 0.2f, Color::Green);
    DebugDraw::Line(COM->Position(), COM->Position() + _body->Velocity(), Color::Blue);
    if (!ShowBoundsGizmo) return;
    DebugDraw::Box(GetTransform().TransformPoint(_bounds.Center), _bounds.Extents, GetTransform().Rotation(),
                   Color::Yellow);
}

}  // namespace Rudvane
