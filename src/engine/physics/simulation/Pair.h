#pragma once

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/physics/simulation/ContactEvent.h"
#include "engine/physics/simulation/Shape.h"

namespace engine::simulation {

class ShapeIndex;
struct Body;

/// Whether a wall's triangle is one of its faces, and not a top or a roof.
bool IsFace(Vector3 normal, Vector3 up);

/// Where a wall's face pushes a vehicle. Pushed above or below its centre of mass, a vehicle is rolled: a low car that
/// hit the barrier side-on was rolled onto its flank, and a car leaning on it a little was rolled far over the other
/// way. Such a push acts as if at the height of the centre of mass, where it turns the vehicle about the upright of the
/// face alone. Only a vehicle that leans well over against the wall, as a motorcycle leaning into its turn does, is
/// pushed where it touches, so that the wall rights it. The push is along the face, so moving both ends of the
/// contact up or down it keeps its depth.
Vector3 WallPushPoint(Vector3 point, Vector3 face, const Body& body, Vector3 up);

/// Two shapes whose bounds overlap, and where they touch. Normals point from the second into the first.
class Pair {
public:
    /// Surfaces closer than this count as touching.
    static constexpr float Margin = 0.02f;

    Pair(Shape& first, Shape& second);

    Shape& First;
    Shape& Second;
    btPersistentManifold Manifold;
    bool IsBetweenBodies = false;  ///< both shapes had a carrier when the pair was made

    bool IsTrigger() const { return First.IsTrigger || Second.IsTrigger; }
    bool IsTouching() const { return _isTouching; }
    bool Presses() const { return Manifold.getNumContacts() > 0; }

    /// Looks at the shapes where they are now. `up` is against gravity, and zero without it.
    void Update(const ShapeIndex& surroundings, Vector3 up);
    void Separate();
    /// Takes note of an impact that the solver did not see. The touch's normal points into `struck`.
    void RecordImpact(const Shape& struck, const Touch& touch, float impulse);
    /// What has become of the pair since the last report, if anything.
    std::optional<ContactEvent> Report();

private:
    bool Overlap() const;
    void CollideCuboids();
    void CollideSolids();
    void AddCornersOn(const Shape& own, const Shape& other, const Touch& touch);
    void CollideWithMesh(const Shape& solid, const Shape& mesh, const ShapeIndex& surroundings, Vector3 up);
    bool Improves(float distance) const;
    /// The touch is in world space, as `own` sees it.
    /// A `level` line, for a wall's face, is the one way along the face in which the contact's friction acts.
    void Add(const Shape& own, const Touch& touch, Vector3 level = Vector3::Zero);

    bool _isTouching = false;
    bool _wasTouching = false;
    std::optional<Touch> _impact;
    float _impactImpulse = 0;
};

}  // namespace engine::simulation
