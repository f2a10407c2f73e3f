#include "utils/motion/BodyMovers.h"

using namespace engine;

void MoveRB::Describe(Type<MoveRB>& type) {
    type.Field("StartPosition", &MoveRB::StartPosition, ranges::Positions);
    type.Field("EndPosition", &MoveRB::EndPosition, ranges::Positions);
    // Backwards, it would run away from both ends for ever.
    type.Field("Speed", &MoveRB::Speed, ValueRange{0, ranges::Speeds.High});
    type.Field("UseRBMovePosition", &MoveRB::UseRBMovePosition);
}
ENGINE_REGISTER(MoveRB);

void MoveRB::Started() {
    const Ref<Transform> parent = GetTransform().Parent();
    GlobalStartPosition = parent ? parent->TransformPoint(StartPosition) : StartPosition;
    GlobalEndPosition = parent ? parent->TransformPoint(EndPosition) : EndPosition;
    TargetPosition = GlobalEndPosition;
    RB = Find<RigidBody>();
    RB->SetPosition(GlobalStartPosition);  // a move would be overwritten by that of the first step
}

void MoveRB::PhysicsStep() {
    if (!RB) return;
    if (Approximately(RB->Position(), TargetPosition))
        TargetPosition = TargetPosition == GlobalStartPosition ? GlobalEndPosition : GlobalStartPosition;

    const Vector3 next = MoveTowards(RB->Position(), TargetPosition, Speed * Time::Delta());
    if (UseRBMovePosition)
        RB->MovePosition(next);
    else
        RB->SetPosition(next);
}

void RotateRB::Describe(Type<RotateRB>& type) {
    type.Field("RotateVelocity", &RotateRB::RotateVelocity, ranges::Speeds);
}
ENGINE_REGISTER(RotateRB);

void RotateRB::PhysicsStep() {
    if (RB) RB->MoveRotation((RB->Rotation() * Quaternion::FromEuler(RotateVelocity * Time::Delta())).Normalized());
}
