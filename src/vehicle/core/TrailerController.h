#pragma once

#include "engine/physics/SixAxisJoint.h"
#include "vehicle/core/VehicleController.h"

namespace Rudvane {

class CarController;
class CarLighting;

/// How a trailer may move against the car that tows it.
struct ConfigurableJointConfig {
    engine::Vector3 Axis = engine::Vector3::Up;  ///< the joint's x axis
    engine::JointMotion XMotion = engine::JointMotion::Locked;
    engine::JointMotion YMotion = engine::JointMotion::Limited;
    engine::JointMotion ZMotion = engine::JointMotion::Locked;
    engine::JointMotion AngularXMotion = engine::JointMotion::Limited;
    engine::JointMotion AngularYMotion = engine::JointMotion::Limited;
    engine::JointMotion AngularZMotion = engine::JointMotion::Limited;
    float HighAngularXLimit = 100;  ///< degrees
    float LowAngularXLimit = -100;
    float AngularYLimit = 20;
    float AngularZLimit = 13;
    float BrakeForce = 5e6f;   ///< N at which the joint breaks
    float BreakTorque = 5e6f;  ///< N m at which it breaks

    static void Describe(engine::Type<ConfigurableJointConfig>& type);
};

/// A vehicle that a car can hitch. Its lights and brakes then follow the car's.
class TrailerController : public VehicleController {
public:
    engine::Ref<engine::Transform> TrailerConnectorPosition;  ///< a direct child
    engine::Ref<engine::SceneObject> TrailerSupportObject;    ///< the leg it parks on
    engine::Vector3 ConnectedSupportPosition;                 ///< local
    engine::Vector3 DisconnectedSupportPosition;              ///< local
    float ConnectSpeed = 2;                                   ///< share of the coupling's gap closed per second
    ConfigurableJointConfig JointConfig;
    engine::Ref<Rudvane::CarLighting> CarLighting;  ///< by default, the one on this object

    const engine::Ref<CarController>& ConnectedToCar() const { return _car; }
    /// Hitches to the car, or parks when given none.
    void ConnectVehicle(engine::Ref<CarController> car);

    static void Describe(engine::Type<TrailerController>& type);

protected:
    void Created() override;
    void PhysicsStep() override;

private:
    void CreateJoint();
    void DestroyJoint();
    void ChainLights(const engine::Ref<CarController>& car, engine::Ref<Rudvane::CarLighting> lighting);
    float CouplingGap() const;
    void MoveSupport();
    void HoldStillWhileCoupling();
    void DriveWheels();

    engine::Ref<CarController> _car;
    engine::Ref<engine::SixAxisJoint> ConfigurableJoint;
    engine::Vector3 SupportTargetPos;
    bool AfterJointCreate = false;  ///< the coupling is still closing
};

}  // namespace Rudvane
