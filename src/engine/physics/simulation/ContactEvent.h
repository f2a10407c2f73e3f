#pragma once

#include <array>

#include "engine/physics/simulation/Convex.h"

namespace engine {
class Collider;
class RigidBody;
}  // namespace engine

namespace engine::simulation {

/// What a step has to say about two colliders, as the first sees it.
struct ContactEvent {
    enum class Stage { Began, Stayed, Ended };

    Stage When = Stage::Began;
    bool IsTrigger = false;
    std::array<Collider*, 2> Colliders{};
    std::array<RigidBody*, 2> Bodies{};
    Vector3 RelativeVelocity;
    Vector3 Impulse;
    std::array<Touch, 4> Points;
    int PointCount = 0;
};

}  // namespace engine::simulation
