/*
 * Repairs the vehicle, either within one call or as a routine spread over physics steps. The
 * smooth way lifts and levels the body, puts parts back in turn, blends the vertices to their
 * initial places and then restores meshes and health exactly. Both ways share _holdsBody, which
 * outlives a stopped routine, so the next repair can still release a body that an earlier one made
 * kinematic.
 */
#include "engine/physics/RigidBody.h"
#include "vehicle/damage/DetachableObject.h"
#include "vehicle/damage/MoveableDO.h"
#include "vehicle/damage/VehicleDamageController.h"

namespace Rudvane {

using namespace engine;

namespace {

constexpr float Lift = 1;             // m
constexpr float PartInterval = 0.1f;  // s between two fallen parts coming back

Quaternion Levelled(Quaternion rotation) {
    return Quaternion::AngleAxis(rotation.Euler().y, Vector3::Up);
}

Routine StepsFor(float seconds) {
    // Rounds up to whole steps: 0.05 s with steps of 0.02 s waits for three.
    for (float waited = 0; waited < seconds; waited += Time::PhysicsStep()) co_await NextPhysicsStep();
}

}  // namespace

void VehicleDamageController::RestoreCar() {
    // The body is found in Started, so a call before that does nothing.
    if (!RB) return;
    StopRoutines();
    if (SmoothMeshRestore) {
        StartRoutine(SmoothRestoreCar());
    } else {
        ForceRestoreCar();
    }
}

void VehicleDamageController::ForceRestoreCar() {
    if (MoveCarWhileRestoring) {
        RB->SetPosition(RB->Position() + Vector3::Up * Lift);
        RB->SetRotation(Levelled(RB->Rotation()));
    }
    RestoreMeshes();
    for (const Ref<DetachableObject>& part : DetachableObjects) {
        if (part) part->RestoreObject();
    }
    RestoreHealth();
    RestoreMoveables();
    // Parts do not give their mass back when restored, so the total is set here.
    RB->SetMass(InitialMass);
    if (std::exchange(_holdsBody, false)) RB->SetKinematic(false);
}

Routine VehicleDamageController::SmoothRestoreCar() {
    RB->SetMass(InitialMass);
    RB->SetVelocity(Vector3::Zero);
    RB->SetAngularVelocity(Vector3::Zero);
    // A vehicle that something else holds, as on the start line, is neither lifted nor let go.
    if (MoveCarWhileRestoring && (_holdsBody || !RB->IsKinematic())) {
        _holdsBody = true;
        RB->SetKinematic(true);
        co_await ChangeRigidbody();
    }

    for (const Ref<DetachableObject>& part : DetachableObjects) {
        if (part && part->IsDetached()) co_await StepsFor(PartInterval);
        // Tested again, as steps may have passed during the wait.
        if (part) part->RestoreObject();
    }
    RestoreMoveables();

    // In the physics steps, as a dent is made, up to the step that lets the vehicle go: the same at every frame rate.
    const std::vector<DamageMeshData> dented = DamageableMeshes;
    for (float time = 0; time < 1;) {
        time += Time::PhysicsStep() * SmoothRestoreSpeed;
        const float blend = SmoothRestoreCurve.Evaluate(time);
        for (std::size_t index = 0; index < dented.size(); ++index) {
            DamageMeshData& mesh = DamageableMeshes[index];
            // Blends from the copy taken before the loop, so steps do not compound and dents made
            // meanwhile are overwritten.
            std::ranges::transform(dented[index].Verts, mesh.InitialVerts, mesh.Verts.begin(),
                                   [blend](Vector3 from, Vector3 to) { return from + (to - from) * blend; });
            mesh.Show();
        }
        co_await NextPhysicsStep();
    }

    // Sets the exact initial vertices, whatever value the curve ended on.
    RestoreMeshes();
    RestoreHealth();
    if (std::exchange(_holdsBody, false)) RB->SetKinematic(false);
}

Routine VehicleDamageController::ChangeRigidbody() {
    const Vector3 position = RB->Position();
    const Quaternion rotation = RB->Rotation();
    for (float time = 0; time < 1;) {
        time += Time::PhysicsStep() * SmoothRestoreSpeed * 2;
        // At a speed of 2 and steps of 0.02 s, time grows by 0.08 and reaches 1.04 on the
        // thirteenth step; the clamp keeps the lift at 1 m.
        RB->MovePosition(position + Vector3::Up * (Lift * Clamp01(time)));
        RB->MoveRotation(Lerp(rotation, Levelled(rotation), time));
        co_await NextPhysicsStep();
    }
}

void VehicleDamageController::RestoreMeshes() {
    for (DamageMeshData& mesh : DamageableMeshes) {
        mesh.Verts = mesh.InitialVerts;
        mesh.Rebuild(CalculateNormals);
    }
}

void VehicleDamageController::RestoreMoveables() const {
    // Also reaches parts that were inactive at the start, which the damage list lacks.
    for (const Ref<MoveableDO>& part : MoveObjects) {
        if (part) part->RestoreObject();
    }
}

void VehicleDamageController::RestoreHealth() const {
    for (const DamageableObjectData& part : DamageableObjects) {
        if (part.DamageableObject) part.DamageableObject->RestoreObject();
    }
}

}  // namespace Rudvane
