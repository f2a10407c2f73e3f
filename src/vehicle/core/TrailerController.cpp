/*
 * Couples a trailer to a car with a joint and rolls or brakes its wheels to match. ConnectVehicle
 * stores the car, builds the joint and chains the lights; a null car means letting go, and the
 * next physics step removes the joint. The joint starts as slack as the gap between the
 * connectors, and DriveWheels then tightens it step by step. Until the gap has closed, PhysicsStep
 * also holds the body still.
 */
#include "vehicle/core/TrailerController.h"

#include "engine/physics/RigidBody.h"
#include "vehicle/core/CarController.h"
#include "vehicle/core/Wheel.h"
#include "vehicle/effects/CarLighting.h"

namespace Rudvane {

using namespace engine;

namespace {
// This stiff spring resists at the end of the slack: 1 cm beyond the limit gives 100,000 N.
constexpr float CouplingSpring = 1e7f;  // N/m
constexpr float CouplingDamper = 1e6f;  // N s/m
constexpr float CoupledGap = 0.05f;     // m
constexpr float SmallestSlack = 0.01f;  // m
constexpr float SupportSpeed = 1;       // m/s
constexpr float RollingTorque = 1e-7f;  // N m: just enough for the wheels not to come to rest
}  // namespace

ENGINE_REGISTER(TrailerController);

void ConfigurableJointConfig::Describe(engine::Type<ConfigurableJointConfig>& type) {
    type.Field("Axis", &ConfigurableJointConfig::Axis, ValueRange{-1, 1});
    type.Field("XMotion", &ConfigurableJointConfig::XMotion);
    type.Field("YMotion", &ConfigurableJointConfig::YMotion);
    type.Field("ZMotion", &ConfigurableJointConfig::ZMotion);
    type.Field("AngularXMotion", &ConfigurableJointConfig::AngularXMotion);
    type.Field("AngularYMotion", &ConfigurableJointConfig::AngularYMotion);
    type.Field("AngularZMotion", &ConfigurableJointConfig::AngularZMotion);
    // As the joint that the hitch makes takes them.
    type.Field("HighAngularXLimit", &ConfigurableJointConfig::HighAngularXLimit, SixAxisJoint::OuterAngles);
    type.Field("LowAngularXLimit", &ConfigurableJointConfig::LowAngularXLimit, SixAxisJoint::OuterAngles);
    type.Field("AngularYLimit", &ConfigurableJointConfig::AngularYLimit, SixAxisJoint::MiddleAngles);
    // Z has a single angle, without a low partner as X has, so its range starts at 0.
    type.Field("AngularZLimit", &ConfigurableJointConfig::AngularZLimit, ValueRange{0, SixAxisJoint::OuterAngles.High});
    type.Field("BrakeForce", &ConfigurableJointConfig::BrakeForce, engine::ranges::Forces);
    type.Field("BreakTorque", &ConfigurableJointConfig::BreakTorque, engine::ranges::Forces);
}

void TrailerController::Describe(engine::Type<TrailerController>& type) {
    type.Extends<VehicleController>();
    type.Field("TrailerConnectorPosition", &TrailerController::TrailerConnectorPosition);
    type.Field("TrailerSupportObject", &TrailerController::TrailerSupportObject);
    type.Field("ConnectedSupportPosition", &TrailerController::ConnectedSupportPosition, ranges::Offsets);
    type.Field("DisconnectedSupportPosition", &TrailerController::DisconnectedSupportPosition, ranges::Offsets);
    type.Field("ConnectSpeed", &TrailerController::ConnectSpeed, ranges::Factors);
    type.Field("JointConfig", &TrailerController::JointConfig);
    type.Field("CarLighting", &TrailerController::CarLighting);
}

void TrailerController::Created() {
    VehicleController::Created();
    if (!TrailerSupportObject) Log::Error("[{}] trailer without TrailerSupportObject", ObjectName());
    // Without this the leg would head for the default target until the first call of
    // ConnectVehicle.
    SupportTargetPos = DisconnectedSupportPosition;
    // Lighting assigned in the scene wins; the search only fills a gap.
    if (!CarLighting) CarLighting = Find<Rudvane::CarLighting>();
}

void TrailerController::ConnectVehicle(Ref<CarController> car) {
    if (const Ref<CarController> previous = std::exchange(_car, car)) {
        // The old car is unchained first, or it would go on holding this trailer's lights after
        // the switch.
        ChainLights(previous, nullptr);
        if (CarLighting) CarLighting->SwithOffAllLights();
    }
    if (car) {
        CreateJoint();
        ChainLights(car, CarLighting);
    }
    // Only the target changes here; MoveSupport brings the leg there over the following steps.
    SupportTargetPos = car ? ConnectedSupportPosition : DisconnectedSupportPosition;
}

void TrailerController::ChainLights(const Ref<CarController>& car, Ref<Rudvane::CarLighting> lighting) {
    if (const auto carLighting = car->Find<Rudvane::CarLighting>()) carLighting->SetAdditionalLighting(lighting);
}

void TrailerController::CreateJoint() {
    // A change from one car to another arrives here with the old joint still in place, and two
    // joints would pull at the same body.
    DestroyJoint();

    // The angular limits count from the pose at this moment, which is to be straight behind the car.
    const Quaternion rotation = RB()->Rotation();
    RB()->SetRotation(_car->RB()->Rotation());
    ConfigurableJoint = GetSceneObject().Add<SixAxisJoint>();
    SixAxisJoint& joint = *ConfigurableJoint;
    joint.SetConnectedBody(_car->RB());
    // The two anchors are local to different bodies, so the connectors are expected to be direct
    // children of the trailer and the car; a deeper one would give a position in the wrong space.
    joint.SetAnchor(TrailerConnectorPosition->LocalPosition());
    joint.SetConnectedAnchor(_car->TrailerConnectorPosition->LocalPosition());
    joint.SetAxis(JointConfig.Axis);
    joint.SetSecondaryAxis(Vector3::Forward);  // the slack of the closing coupling lies along the drawbar
    // The real pose must be back before CouplingGap() is read below, since turning the body can
    // move its connector.
    RB()->SetRotation(rotation);

    joint.XMotion = JointConfig.XMotion;
    joint.YMotion = JointConfig.YMotion;
    joint.ZMotion = JointConfig.ZMotion;
    joint.AngularXMotion = JointConfig.AngularXMotion;
    joint.AngularYMotion = JointConfig.AngularYMotion;
    joint.AngularZMotion = JointConfig.AngularZMotion;
    joint.HighAngularXLimit = JointConfig.HighAngularXLimit;
    joint.LowAngularXLimit = JointConfig.LowAngularXLimit;
    joint.AngularYLimit = JointConfig.AngularYLimit;
    joint.AngularZLimit = JointConfig.AngularZLimit;
    // Starting with the present gap as the limit means that the joint has nothing to correct yet,
    // so the trailer is not yanked towards the car.
    joint.LinearLimit = CouplingGap();
    joint.LinearLimitSpring = CouplingSpring;
    joint.LinearLimitDamper = CouplingDamper;
    // BrakeForce is the load at which the coupling gives way, not a braking effort. PhysicsStep
    // notices the broken joint.
    joint.BreakForce = JointConfig.BrakeForce;
    joint.BreakTorque = JointConfig.BreakTorque;
    joint.EnableCollision = false;
    AfterJointCreate = true;
}

void TrailerController::DestroyJoint() {
    if (!ConfigurableJoint) return;
    ConfigurableJoint->SetEnabled(false);  // at once: it is destroyed only at the end of the frame
    ConfigurableJoint->Destroy();
    ConfigurableJoint = nullptr;
    AfterJointCreate = false;
}

// Needs a bound car; both callers run only while _car is set.
float TrailerController::CouplingGap() const {
    return Distance(TrailerConnectorPosition->Position(), _car->TrailerConnectorPosition->Position());
}

void TrailerController::PhysicsStep() {
    VehicleController::PhysicsStep();
    MoveSupport();

    const bool jointBroke = _car && (!ConfigurableJoint || ConfigurableJoint->IsDoomed());
    // The car is told, so that both ends can let go. The lines below read _car afresh, as it may
    // be null after this call.
    if (jointBroke) _car->TryConnectDisconnectTrailer();
    // After ConnectVehicle(nullptr) the joint is still there, and this is where it goes.
    if (!_car) DestroyJoint();

    if (AfterJointCreate && _car) HoldStillWhileCoupling();
    DriveWheels();
}

void TrailerController::MoveSupport() {
    if (!TrailerSupportObject) return;
    Transform& leg = TrailerSupportObject->GetTransform();
    // Once the leg has arrived, its transform is left untouched.
    if (Approximately(leg.LocalPosition(), SupportTargetPos)) return;
    leg.SetLocalPosition(MoveTowards(leg.LocalPosition(), SupportTargetPos, SupportSpeed * Time::Delta()));
}

void TrailerController::HoldStillWhileCoupling() {
    RB()->SetVelocity(Vector3::Zero);
    RB()->SetAngularVelocity(Vector3::Zero);
    // The body is stopped in this step too; from the next one on it moves freely with the car.
    if (CouplingGap() < CoupledGap) AfterJointCreate = false;
}

void TrailerController::DriveWheels() {
    float motorTorque = 0;
    // A trailer without a car or joint keeps this value and stands braked.
    float brake = 1;
    if (ConfigurableJoint && ConfigurableJoint->LinearLimit > 0) {
        // A reference, so that the new value goes straight into the joint.
        float& slack = ConfigurableJoint->LinearLimit;
        // With ConnectSpeed 5 and a step of 0.02 s, a slack of 0.5 m shrinks to 0.45 and then
        // 0.405. Lerp alone only creeps towards 0, so the last centimetre is cut off; otherwise
        // this branch would keep the brakes released.
        slack = slack < SmallestSlack ? 0 : Lerp(slack, 0, ConnectSpeed * Time::Delta());
        motorTorque = RollingTorque;
        brake = 0;
    } else if (_car) {
        // In neutral the wheels get no torque and may come to rest; in gear they are kept just
        // rolling. The brake follows the car's.
        motorTorque = _car->CurrentGear() == 0 ? 0 : RollingTorque;
        brake = _car->CurrentBrake();
    }
    for (const Ref<Wheel>& wheel : Wheels) {
        wheel->SetMotorTorque(motorTorque, true);
        wheel->SetBrakeTorque(brake);
    }
}

}  // namespace Rudvane
