/*
 * Supplies physics tests with simple bodies and a way to observe what touches them. A test builds
 * its scene from blocks, sheets and cars, attaches a recorder where contacts matter, runs frames
 * through the base fixture, and then reads the recorder or compares positions. Floor and Crate are
 * both made from Block, so they share its convention that a position is the centre of the box.
 */
#pragma once

#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/WheelCollider.h"
#include "support/EngineTest.h"

namespace test {

using namespace engine;

/// Writes down the contact and trigger calls that its object gets.
class ContactRecorder : public Component {
public:
    // Keeps the full collisions for checks on their details, while Calls keeps the order across
    // all kinds of call.
    std::vector<Collision> Entered;
    std::vector<std::string> Calls;  ///< "enter Name", "exit Name", "trigger Name", "leave Name", "broke"
    int Stays = 0;

protected:
    void CollisionEntered(const Collision& collision) override {
        Entered.push_back(collision);
        Calls.push_back("enter " + collision.Other->ObjectName());
    }
    // Counted apart, so that Calls holds just the changes and can be compared as an exact
    // sequence.
    void CollisionStayed(const Collision&) override { ++Stays; }
    void CollisionExited(const Collision& collision) override {
        Calls.push_back("exit " + collision.Other->ObjectName());
    }
    void TriggerEntered(Collider& other) override { Calls.push_back("trigger " + other.ObjectName()); }
    void TriggerExited(Collider& other) override { Calls.push_back("leave " + other.ObjectName()); }
    void JointBroke(float) override { Calls.push_back("broke"); }
};

// Measures the straight distance, not each axis: being off by 0.1 on all three is about 0.173 and
// fails a tolerance of 0.15. A distance equal to the tolerance passes. The result carries the
// actual position, so a failed check prints it.
inline testing::AssertionResult IsNear(Vector3 actual, Vector3 expected, float tolerance) {
    if (Distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is (" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

class PhysicsTest : public EngineTest {
protected:
    static Ref<BoxCollider> Block(std::string name, Vector3 position, Vector3 size, Vector3 euler = {}) {
        const auto object = SceneObject::Create(std::move(name));
        // Posed before the collider is added, so the box never exists at the origin.
        object->GetTransform().SetPose(position, Quaternion::FromEuler(euler));
        const auto box = object->Add<BoxCollider>();
        box->SetSize(size);
        return box;
    }

    /// With its top at y = 0.
    static Ref<BoxCollider> Floor() { return Block("Floor", {0, -0.5f, 0}, {4000, 1, 4000}); }

    // With the default size, a crate at y = 0.5 just stands on Floor.
    static Ref<RigidBody> Crate(std::string name, Vector3 position, Vector3 size = Vector3::One) {
        return Block(std::move(name), position, size)->GetSceneObject().Add<RigidBody>();
    }

    /// A flat mesh of square tiles around `position`, facing up before it is turned.
    static Ref<MeshCollider> Sheet(Vector3 position, int tilesPerSide, float tile, Vector3 euler = {}) {
        MeshBuilder builder;
        for (int i = 0; i < tilesPerSide * tilesPerSide; ++i) {
            // The whole-number division gives the row and the remainder the column; half the side
            // is then taken off to centre the sheet. With 4 tiles of size 2, tile 5 is column 1,
            // row 1, and its corner lies at (1 - 2) * 2 = -2 on both axes.
            const Vector3 corner =
                (Vector3(i % tilesPerSide, 0, i / tilesPerSide) - Vector3(0.5f, 0, 0.5f) * tilesPerSide) * tile;
            // The order of the corners decides which way the face points, and reversing it would
            // turn the sheet face down.
            builder.AddFace(corner, corner + Vector3(0, 0, tile), corner + Vector3(tile, 0, tile),
                            corner + Vector3(tile, 0, 0));
        }
        const auto object = SceneObject::Create("Sheet");
        object->GetTransform().SetPose(position, Quaternion::FromEuler(euler));
        const auto collider = object->Add<MeshCollider>();
        collider->SetMesh(Mesh::Create(object, builder.Build()));
        return collider;
    }

    /// A plain four-wheeled body of 1200 kg. Its origin rests 5 cm above the ground; the front wheels come first.
    Ref<RigidBody> Car(Vector3 position, Vector3 euler = {}) {
        // At rest the wheel mounts are 0.45 + 0.05 = 0.5 above the ground. Less the radius of
        // 0.35, that leaves 0.15 of the 0.234 suspension travel in use. The box ends at 0.65 - 0.4
        // = 0.25, well clear of flat ground, so the wheels alone carry the car.
        const auto car = Spawn(R"(
            name: Car
            components:
              - RigidBody: {Mass: 1200, CenterOfMass: [0, 0.4, 0]}
              - BoxCollider: {Center: [0, 0.65, 0], Size: [1.8, 0.8, 4.2]}
            children:
              - {position: [-0.8, 0.45, 1.3], components: [{WheelCollider: {Radius: 0.35, SuspensionDistance: 0.234}}]}
              - {position: [0.8, 0.45, 1.3], components: [{WheelCollider: {Radius: 0.35, SuspensionDistance: 0.234}}]}
              - {position: [-0.8, 0.45, -1.3], components: [{WheelCollider: {Radius: 0.35, SuspensionDistance: 0.234}}]}
              - {position: [0.8, 0.45, -1.3], components: [{WheelCollider: {Radius: 0.35, SuspensionDistance: 0.234}}]}
        )");
        // Moves the finished car with its wheels. On flat ground at height 0, a position with y =
        // 0.05 starts it at its resting height.
        car->GetTransform().SetPose(position, Quaternion::FromEuler(euler));
        return car->Find<RigidBody>();
    }

    // Attach it before running the frames of interest, since earlier contacts are not recorded.
    static Ref<ContactRecorder> Record(Ref<Component> on) { return on->GetSceneObject().Add<ContactRecorder>(); }
};

}  // namespace test
