#pragma once

#include <cstdint>
#include <memory>

#include "engine/physics/simulation/Geometry.h"

struct btDbvtNode;

namespace engine {
class Collider;
}

namespace engine::simulation {

struct Body;

/// Which tree of the index holds a shape: static shapes that have never moved, those that are moved by hand or with a
/// kinematic body, and those that dynamic bodies carry.
enum class ShapeTree : uint8_t { Static, Moving, Carried };

/// A geometry placed in the world, alone or as part of a body.
struct Shape {
    Collider* Owner = nullptr;
    uint32_t Id = 0;  ///< rises with age, so that sorting by it is the same in every run
    std::unique_ptr<Geometry> Form;
    Body* Carrier = nullptr;  ///< none for a static shape
    Frame Offset;             ///< in the carrier's space; in the world's without one
    int Layer = 0;
    bool IsTrigger = false;
    bool IsWalker = false;  ///< has no carrier, yet moves about and sets triggers off
    float Friction = 0;
    float Bounciness = 0;
    bool IsWall = false;  ///< carries no wheels, and its faces push only straight out of themselves

    // Kept by the world.

    Frame Pose;
    Box Bounds;
    btDbvtNode* Leaf = nullptr;
    ShapeTree Tree = ShapeTree::Static;  ///< while it has a leaf
    bool HasMoved = false;               ///< since its pairs were last looked for
    bool IsOutside = false;  ///< its bounds reach beyond the world's edge, so it is in no tree and meets nothing
};

}  // namespace engine::simulation
