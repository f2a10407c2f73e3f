#pragma once

#include "engine/Core.h"
#include "engine/physics/RigidBody.h"

/// Shuttles the body of its object between two points.
class MoveRB : public engine::Component {
public:
    engine::Vector3 StartPosition;  ///< in the parent's space, as it stands at the start
    engine::Vector3 EndPosition;
    float Speed = 10;                ///< m/s
    bool UseRBMovePosition = false;  ///< it carries and pushes; otherwise it is teleported step by step

    static void Describe(engine::Type<MoveRB>& type);

protected:
    void Started() override;
    void PhysicsStep() override;

private:
    engine::Vector3 GlobalStartPosition;
    engine::Vector3 GlobalEndPosition;
    engine::Vector3 TargetPosition;
    engine::Ref<engine::RigidBody> RB;
};

/// Spins the body of its object.
class RotateRB : public engine::Component {
public:
    engine::Vector3 RotateVelocity;  ///< degrees a second about the body's own axes

    static void Describe(engine::Type<RotateRB>& type);

protected:
    void Started() override { RB = Find<engine::RigidBody>(); }
    void PhysicsStep() override;

private:
    engine::Ref<engine::RigidBody> RB;
};
