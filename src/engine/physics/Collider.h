#pragma once

#include <memory>
#include <vector>

#include "engine/Core.h"
#include "engine/math/Bounds.h"

namespace engine {

class RigidBody;

namespace simulation {
class Geometry;
struct Shape;
}  // namespace simulation

/// A solid or a trigger. It is part of the nearest rigid body at or above it; without one it is static, and follows
/// its transform. A collider that is disabled or destroyed ends its contacts without an exit call.
class Collider : public Component, private TransformWatcher {
public:
    ~Collider() override;

    /// The body it is part of; none for a static collider.
    Ref<RigidBody> Body() const;

    /// A trigger reports what overlaps it and stops nothing. One of the two needs a body.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger);
    /// A contact takes the mean friction and the greater bounciness of its two colliders.
    float Friction() const { return _friction; }
    void SetFriction(float friction);
    float Bounciness() const { return _bounciness; }
    void SetBounciness(float bounciness);
    /// A wall, such as a barrier beside a road, carries no wheels, and its push on a solid never lifts it. A vehicle
    /// that meets it glances off along it, and can neither drive along its face nor be rolled up it and over.
    bool IsWall() const { return _isWall; }
    void SetWall(bool wall);

    /// How often it has been switched on. Once this has changed, its earlier contacts are over.
    int EnableCount() const { return _timesEnabled; }

    /// Empty, at the object's position, while the collider is off.
    Bounds WorldBounds() const;
    /// The point itself when it is inside, or while the collider is off.
    Vector3 ClosestPoint(Vector3 point) const;
    /// The surface in world space, three corners for each triangle, facing outward. Round shapes are approximated.
    std::vector<Vector3> Triangulate() const;

    static void Describe(Type<Collider>& type);

protected:
    Collider();

    /// The form at the object's world scale; none if there is nothing to collide with.
    virtual std::unique_ptr<simulation::Geometry> BuildGeometry(Vector3 scale, bool isDynamic) const = 0;
    /// Has the geometry built again before it is next needed.
    void Reshape();
    /// Stores a finite value and reshapes; refuses any other.
    void SetDimension(float& dimension, float value);
    void SetDimension(Vector3& dimension, Vector3 value);
    /// The simulated shape, with all changes to the scene taken in; none while it takes no part.
    const simulation::Shape* Current() const;

    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void Destroyed() override;
    void ParentChanged() override;

    std::unique_ptr<simulation::Shape> _shape;

private:
    friend class Physics;
    friend class PhysicsSystem;
    friend class RigidBody;

    void TransformMoved() override;
    /// Has the collider enter the simulation afresh, with its present body and settings.
    void Invalidate();
    /// Brings the simulated shape up to date.
    void Refresh();
    void RebuildIfNeeded(const RigidBody* body);

    bool _isTrigger = false;
    float _friction = 0.6f;
    float _bounciness = 0;
    bool _isWall = false;

    int _timesEnabled = 0;
    Vector3 _builtScale;
    bool _builtDynamic = false;
    bool _needsGeometry = true;
    bool _needsEntry = true;
    bool _isSimulated = false;
    bool _isStale = false;
};

}  // namespace engine
