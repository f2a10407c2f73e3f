#pragma once

#include <memory>
#include <optional>

#include "engine/Core.h"
#include "engine/physics/BodyConstraints.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/simulation/Frame.h"

namespace engine {

namespace simulation {
struct Body;
}

/// Lets physics move its object. The colliders on it and below it, down to the next body, make up its shape.
///
/// Within a physics step the transform shows the simulated pose; between steps, a pose blended for drawing. Writing the
/// transform teleports the body. A value that is not finite is refused with an error line.
class RigidBody : public Component, private TransformWatcher {
public:
    RigidBody();
    ~RigidBody() override;

    float Mass() const { return _mass; }
    void SetMass(float kilograms);
    /// Share of the velocity lost per second.
    float Drag() const { return _drag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    bool UseGravity() const { return _useGravity; }
    void SetUseGravity(bool useGravity);
    /// A kinematic body goes only where it is put or moved, and pushes others aside. The switch stops the body.
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool kinematic);
    /// Off, the body passes through everything and no query finds it.
    bool DetectCollisions() const { return _detectCollisions; }
    void SetDetectCollisions(bool detect);
    BodyConstraints Constraints() const { return _constraints; }
    void SetConstraints(BodyConstraints constraints);
    /// rad/s
    float MaxAngularVelocity() const { return _maxAngularVelocity; }
    void SetMaxAngularVelocity(float limit);
    /// The kinetic energy, in J/kg, below which the body comes to rest.
    float SleepThreshold() const { return _sleepThreshold; }
    void SetSleepThreshold(float energy);

    /// In metres along the body's axes, whatever its scale. Until it is set, the centre of the colliders.
    Vector3 CenterOfMass() const;
    void SetCenterOfMass(Vector3 center);
    Vector3 WorldCenterOfMass() const;

    /// The simulated pose. Setting it teleports the body, transform included.
    Vector3 Position() const;
    Quaternion Rotation() const;
    void SetPosition(Vector3 position);
    void SetRotation(Quaternion rotation);
    /// A kinematic body travels there during the coming step, carrying and pushing others. Any other is teleported.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    /// m/s of the centre of mass; exactly zero at rest. Setting it does nothing to a kinematic body.
    Vector3 Velocity() const;
    void SetVelocity(Vector3 velocity);
    /// rad/s about the world's axes.
    Vector3 AngularVelocity() const;
    void SetAngularVelocity(Vector3 velocity);
    Vector3 PointVelocity(Vector3 worldPoint) const;

    // "Relative" means along the body's own axes. A kinematic or inactive body ignores them all.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    bool IsResting() const;
    void WakeUp();

    std::string Validate() const override;
    static void Describe(Type<RigidBody>& type);

protected:
    void Enabled() override;
    void Disabled() override;
    void ParentChanged() override;

private:
    friend class Collider;
    friend class Joint;
    friend class PhysicsSystem;
    friend class WheelCollider;

    /// The nearest working body at or above `transform`.
    static RigidBody* Carrying(const Transform& transform);
    /// Where the local `point` of `part`, and its axes, lie in this body's unscaled space.
    simulation::Frame Locate(const Transform& part, Vector3 point = {}) const;

    void TransformMoved() override;
    /// The simulated body, with all changes to the scene taken in.
    simulation::Body& Current() const;
    void ApplySettings();
    void SetNonNegative(float& setting, float value, std::string_view what);
    bool AcceptsPush(Vector3 push, std::string_view what);
    void Teleport(const simulation::Frame& pose);
    /// Takes over whatever others wrote to the transform.
    void ReadTransform();
    /// Shows the pose at `fraction` of the last step.
    void WriteTransform(float fraction);

    float _mass = 1;
    float _drag = 0;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    bool _detectCollisions = true;
    BodyConstraints _constraints = BodyConstraints::None;
    float _maxAngularVelocity = 7;
    float _sleepThreshold = 0.005f;
    std::optional<Vector3> _centerOfMass;

    std::unique_ptr<simulation::Body> _body;
    simulation::Frame _written;        ///< the pose last given to the transform
    simulation::Frame _shown;          ///< the same as the transform gave it back, rounded through its parents
    std::uint32_t _shownRevision = 0;  ///< the transform's world revision when `_shown` was taken
    bool _isSimulated = false;
    bool _isStale = false;
};

}  // namespace engine
