#pragma once

#include <array>
#include <span>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace engine {

/// One place where two colliders touch.
struct ContactPoint {
    Vector3 Point;
    Vector3 Normal;  ///< from the other collider into this one
};

/// A contact between two colliders, as one of them sees it.
struct Collision {
    Ref<Collider> Own;
    Ref<Collider> Other;
    Ref<RigidBody> OtherBody;  ///< none for a static collider
    Vector3 RelativeVelocity;  ///< m/s: the other body's less the own, before they met in this step
    Vector3 Impulse;           ///< N s along the normals that the own body took in this step
    std::array<ContactPoint, 4> Points;
    int PointCount = 0;  ///< at least 1, but 0 when the contact has ended

    std::span<const ContactPoint> Contacts() const { return {Points.data(), static_cast<std::size_t>(PointCount)}; }
};

}  // namespace engine
