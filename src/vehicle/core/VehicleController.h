#pragma once

#include "engine/Core.h"
#include "engine/math/Bounds.h"

namespace engine {
class MeshRenderer;
class RigidBody;
}  // namespace engine

namespace Rudvane {

class IVehicleSFX;
class Wheel;

/// A rigid body on wheels: the base of cars, motorcycles and trailers. It measures itself once, and on every physics
/// step works out how it moves.
class VehicleController : public engine::Component {
public:
    using CollisionEvent = engine::CallbackList<VehicleController&, const engine::Collision&>;

    bool ShowBoundsGizmo = false;
    std::string VehicleName;
    std::vector<engine::Ref<Wheel>> Wheels;
    engine::Ref<engine::Transform> COM;  ///< a child that marks the centre of mass
    /// The vehicle is visible while one of these is. Left empty, it becomes the largest renderer.
    std::vector<engine::Ref<engine::MeshRenderer>> BaseViews;
    engine::Ref<engine::Transform> FirstPersonCameraPos;

    CollisionEvent CollisionAction;
    CollisionEvent CollisionStayAction;
    engine::CallbackList<> BeforeResetVehicleAction;
    engine::CallbackList<> AfterResetVehicleAction;

    const engine::Ref<engine::RigidBody>& RB() const { return _body; }
    /// The centre is in local space; the extents lie along the local axes, at world scale.
    const engine::Bounds& Bounds() const { return _bounds; }
    /// The largest dimension, in metres.
    float Size() const;
    engine::Ref<IVehicleSFX> VehicleSFX();

    bool IsPlayerVehicle() const { return _isPlayerVehicle; }
    void SetIsPlayerVehicle(bool value) { _isPlayerVehicle = value; }

    /// Whether a camera sees it. The answer may be half a second old.
    bool VehicleIsVisible();
    bool VehicleIsGrounded() const { return _isGrounded; }

    float CurrentSpeed() const { return _currentSpeed; }  ///< m/s
    float SpeedInHour() const;                            ///< km/h or mph, as the settings say
    int VehicleDirection() const;                         ///< 1 forward, -1 backward, 0 standing
    /// Degrees from the heading to the direction of travel, positive to the right.
    float VelocityAngle() const { return _velocityAngle; }
    float PrevVelocityAngle() const { return _prevVelocityAngle; }

    /// Puts the vehicle back on its wheels, at rest and two metres higher.
    virtual void ResetVehicle();
    /// Repairs all damage.
    virtual void RestoreVehicle();

    /// Public, because a part that hangs loose hands on its own collisions.
    void CollisionEntered(const engine::Collision& collision) override;

    /// Draws the centre of mass, the velocity and, if asked for, the bounds, for one frame.
    virtual void DrawGizmos() const;

    static void Describe(engine::Type<VehicleController>& type);

protected:
    void Created() override;
    void PhysicsStep() override;
    void CollisionStayed(const engine::Collision& collision) final;

private:
    void Measure();
    void AddDetectionTrigger();

    engine::Ref<engine::RigidBody> _body;
    engine::Ref<IVehicleSFX> _sound;
    engine::Bounds _bounds;
    bool _isPlayerVehicle = false;
    bool _isGrounded = false;
    float _currentSpeed = 0;
    float _velocityAngle = 0;
    float _prevVelocityAngle = 0;
    bool _VehicleIsVisible = false;
    double LastCheckVisibleTime = 0;
};

}  // namespace Rudvane
