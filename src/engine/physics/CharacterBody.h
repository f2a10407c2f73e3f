#pragma once

#include "engine/physics/CapsuleCollider.h"

namespace engine {

/// An upright capsule that is walked about rather than simulated: it slides along walls, climbs steps and sets
/// triggers off, and nothing pushes it.
class CharacterBody : public CapsuleCollider {
public:
    float StepHeight = 0.3f;  ///< m
    float SlopeLimit = 45;    ///< degrees; it cannot climb anything steeper

    CharacterBody();

    /// Moves as far as it can, without gravity.
    void Move(Vector3 motion);
    /// Walks for this frame at the level part of `velocity` (m/s), and falls. Says whether it stands on the ground.
    bool Walk(Vector3 velocity);
    /// Whether the last move ended on ground.
    bool IsGrounded() const { return _isGrounded; }

    static void Describe(Type<CharacterBody>& type);

private:
    float _fallSpeed = 0;
    bool _isGrounded = false;
};

}  // namespace engine
