#pragma once

#include <memory>
#include <optional>

#include "engine/physics/RigidBody.h"

namespace engine {

namespace simulation {
struct Link;
}

/// Ties the rigid body of its object to another, or to the world.
///
/// The pose that the two have when the joint is enabled, or when one of the setters below is called, is the joint's
/// zero. The public fields may change at any time. A joint that breaks calls `JointBroke` on the components of its
/// object and destroys itself; one whose connected body is gone holds nothing.
class Joint : public Component {
public:
    float BreakForce = Infinity;   ///< N
    float BreakTorque = Infinity;  ///< N m
    bool EnableCollision = false;  ///< whether the two bodies collide with each other
    bool IsExact = true;           ///< off, the joint gives a little, which calms one that cannot be satisfied
    float MassScale = 1;           ///< above 1, the own body gives way as if it were that much lighter
    float ConnectedMassScale = 1;

    ~Joint() override;

    Ref<RigidBody> ConnectedBody() const { return _connectedBody; }
    void SetConnectedBody(Ref<RigidBody> body);
    /// Local.
    Vector3 Anchor() const { return _anchor; }
    void SetAnchor(Vector3 anchor);
    /// Local to the connected body. Until it is set, the point where the anchor lies.
    void SetConnectedAnchor(Vector3 anchor);
    /// Local: the joint's x axis.
    Vector3 Axis() const { return _axis; }
    void SetAxis(Vector3 axis);
    /// Local: the joint's y axis lies as near to it as it can.
    void SetSecondaryAxis(Vector3 axis);

    static void Describe(Type<Joint>& type);

protected:
    Joint();

    /// Says how each axis may move. They start out locked.
    virtual void Configure(simulation::Link& link) const = 0;

    void Enabled() override;
    void Disabled() override;

    std::unique_ptr<simulation::Link> _link;

private:
    friend class PhysicsSystem;

    void SetVector(Vector3& setting, Vector3 value);
    void CaptureZero();
    /// Hands the present settings to the simulation.
    void Prepare();

    Ref<RigidBody> _connectedBody;
    Vector3 _anchor;
    std::optional<Vector3> _connectedAnchor;
    Vector3 _axis = Vector3::Right;
    Vector3 _secondaryAxis = Vector3::Up;

    Ref<RigidBody> _ownBody;
    bool _holdsWorld = false;
    bool _isRefused = false;
};

/// Lets nothing move.
class FixedJoint : public Joint {
private:
    void Configure(simulation::Link&) const override {}
};

}  // namespace engine
