/*
 * Throws a hatchback at a wall, or hands hits straight to its damage controller, and compares
 * mesh, bumper, wheels and mass with what they were before. The fixture puts the car in the scene
 * and HitAWall supplies the crash; a test then calls RestoreVehicle and lets time run, as the
 * repair is spread over physics steps. What has to come back is copied before the crash, so the
 * order of copying, crashing and repairing matters.
 */
#include "engine/mesh/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "vehicle/VehicleFixture.h"
#include "vehicle/damage/DetachableObject.h"
#include "vehicle/damage/VehicleDamageController.h"

namespace {

using namespace engine;
using namespace Rudvane;

class DentsTest : public test::VehicleTest {
protected:
    // Far from the origin, as after a revival.
    DentsTest() { SpawnCar("{template: vehicles/cars/hatchback, position: [300, 0, 0]}"); }

    // Searches below the given car, so that two cars in one scene can be told apart. The name must
    // exist there and carry a MeshRenderer, as neither result is checked.
    static MeshRenderer& Part(const SceneMember& car, std::string_view name) {
        return *car.GetTransform().FindDescendant(name)->Find<MeshRenderer>();
    }

    // The wall is 1 m thick with its middle 5 m ahead, so its near face is 4.5 m from the car's
    // origin. At 20 m/s the car is there within 0.23 s, and the rest of the 1.5 s lets the crash
    // settle.
    void HitAWall(float speed) {
        Spawn(fmt::format("{{layer: Road, position: [300, 1, {}], components: [BoxCollider: {{Size: [20, 4, 1]}}]}}",
                          Position().z + 5));
        Car->RB()->SetVelocity(Vector3::Forward * speed);
        RunSeconds(1.5);
    }
};

TEST_F(DentsTest, AWallDentsOneCarInwardAndARepairRestoresItExactly) {
    // Built from the same template, this car would show the dents too if the crash changed a mesh
    // that both share.
    const Ref<SceneObject> other = Spawn("template: vehicles/cars/hatchback");
    MeshRenderer& body = Part(*Car, "Body");
    const std::vector<Vector3> shape = body.SharedMesh()->Vertices();
    const std::vector<Vector3> normals = body.SharedMesh()->Data().Normals;
    const auto paint = body.Materials();
    const float mass = Car->RB()->Mass();
    const Ref<DetachableObject> bumper = Part(*Car, "BumperFront").Find<DetachableObject>();

    HitAWall(20);
    float deepest = 0;
    for (std::size_t index = 0; index < shape.size(); ++index) {
        // The car hits with its front while facing forward, so inward means towards smaller z.
        const float moved = body.SharedMesh()->Vertices()[index].z - shape[index].z;
        ASSERT_LE(moved, 0.01f);
        deepest = std::max(deepest, -moved);
    }
    EXPECT_NEAR(deepest, 0.25f, 0.17f);
    EXPECT_TRUE(bumper->IsLoose());
    EXPECT_EQ(body.Materials(), paint);
    EXPECT_TRUE(std::ranges::none_of(Car->Wheels, &Wheel::IsDead));
    EXPECT_EQ(Part(*other, "Body").SharedMesh()->Vertices(), shape);

    Car->RestoreVehicle();
    RunSeconds(0.2);
    // Asked for 0.2 s into the first repair, the second must not take the half-mended shape for
    // the original one.
    Car->RestoreVehicle();
    RunSeconds(2);
    EXPECT_EQ(body.SharedMesh()->Vertices(), shape);
    EXPECT_TRUE(std::ranges::equal(body.SharedMesh()->Data().Normals, normals,
                                   [](Vector3 now, Vector3 before) { return Distance(now, before) < 0.001f; }));
    EXPECT_FALSE(bumper->IsLoose());
    EXPECT_EQ(Car->RB()->Mass(), mass);
    EXPECT_EQ(Car->EngineHealth(), 1);
    EXPECT_FALSE(Car->RB()->IsKinematic());
}

// The repair lifts the car, brings its parts back, smooths its dents and lets it go in the physics steps, so that it
// goes on the same step at every frame rate.
TEST_F(DentsTest, ARepairLetsTheCarGoOnTheSameStepAtEveryFrameRate) {
    HitAWall(20);
    constexpr double Beat = 0.2;  // s: a whole number of frames at each rate
    std::vector<double> released;
    // The 1e-6 lets a clock just short of a beat count as on it: 0.1999995 becomes 0.2000005,
    // which leaves 0.0000005 and ends the wait. Without it the remainder would be nearly 0.2 and a
    // whole beat would be added.
    for (const double fps : {30.0, 45.0, 60.0, 90.0}) {
        while (std::fmod(Time::Now() + 1e-6, Beat) > 2e-6) RunFrames();
        double after = -1;
        // Keeps the first physics step that finds the car free again; a negative value means that
        // none has yet.
        const auto letGo = [this, &after, start = Time::Now()] {
            if (after < 0 && !Car->RB()->IsKinematic()) after = Time::Now() - Time::Delta() - start;
        };
        Subscription watch = Subscribe(Stream::PhysicsStep, {Owner::Application(), letGo});
        Car->RestoreVehicle();
        RunSeconds(2, 1 / fps);
        // The callback refers to a variable of this pass, so it has to be off the stream before
        // the pass ends.
        watch.Cancel();
        released.push_back(after);
    }
    // Also rejects the -1 of a car that was never let go, and a value near 0 from a step that ran
    // before the repair took hold of the car.
    EXPECT_GT(released.front(), 0.5);
    for (const double after : released) EXPECT_NEAR(after, released.front(), 1e-5);
}

TEST_F(DentsTest, ARepairLeavesAHeldCarHeldAndSkipsPartsThatAreGone) {
    Part(*Car, "BumperFront").GetSceneObject().Destroy();
    HitAWall(20);
    // A repair holds the car kinematic for a while itself, so at its end it must go back to the
    // earlier state and not simply clear the flag.
    Car->RB()->SetKinematic(true);
    Car->RestoreVehicle();
    RunSeconds(2);
    EXPECT_TRUE(Car->RB()->IsKinematic());
}

TEST_F(DentsTest, AGlancingHitDoesNothing) {
    VehicleDamageController& damage = *Car->Find<VehicleDamageController>();
    int hits = 0;
    damage.OnDamageAction.Add({Car, [&hits](const DamageData&) { ++hits; }});
    const Vector3 side = Position() + Vector3(0.9f, 0.6f, 0);
    // This hit runs along the car's side, at right angles to Vector3::Left, so its 30 has no share
    // into the body. The next one has just 5, but all of it points inward, and it is the one to be
    // counted.
    damage.AddDamageToQueue({side, Vector3::Back * 30, Vector3::Left});
    damage.AddDamageToQueue({side, Vector3::Left * 5, Vector3::Left});
    RunFrames();
    EXPECT_EQ(hits, 1);
}

TEST_F(DentsTest, AVehicleWithNothingToDentSaysSoAndIgnoresHits) {
    const Ref<VehicleDamageController> damage =
        Spawn("components: [RigidBody, VehicleDamageController]")->Find<VehicleDamageController>();
    damage->OnDamageAction.Add({Car, [](const DamageData&) { ADD_FAILURE(); }});
    RunFrames();
    damage->DoSetDamage({damage->CenterPoint() + Vector3::Right, Vector3::Left * 20, Vector3::Left});
    // With no mesh to take a centre from, the point must still be a usable number, as the hit
    // above is built on it.
    EXPECT_TRUE(damage->CenterPoint().IsFinite());
    EXPECT_TRUE(TookError("DeformMeshes not found"));
}

}  // namespace
