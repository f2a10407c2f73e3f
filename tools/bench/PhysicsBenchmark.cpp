// One physics step of eight cars that circle on a triangle mesh among static posts: in the engine, with the scene kept
// in step, and as Bullet's own ray-cast vehicles in a bare world. The engine must not be the slower one. Then the steps
// of a heap of crates dropped on one spot, whose work must stay with what each crate touches, and the step that wakes a
// long row of sleeping crates from one end.

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <deque>

#include "engine/core/Phase.h"
#include "engine/mesh/Mesh.h"
#include "engine/mesh/MeshBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/physics/simulation/BulletMath.h"
#include "engine/runtime/Engine.h"

namespace {

using namespace engine;
using simulation::ToBullet;

constexpr float Step = 0.02f;
constexpr int WarmUpSteps = 500;
constexpr int CarCount = 8;
constexpr int PostCount = 500;
constexpr float CarMass = 1200;
constexpr Vector3 CarSize{1.8f, 0.8f, 4.2f};
constexpr Vector3 PostSize{0.5f, 2, 0.5f};
constexpr float WheelRadius = 0.35f;
constexpr float Travel = 0.25f;
constexpr float Speed = 12;
constexpr float SteerAngle = 6;
constexpr float DriveTorque = 200;
constexpr std::array<Vector3, 4> Hubs{
    {{-0.8f, -0.1f, 1.3f}, {0.8f, -0.1f, 1.3f}, {-0.8f, -0.1f, -1.3f}, {0.8f, -0.1f, -1.3f}}};

Vector3 CarStart(int index) {
    return {-175.0f + index % 4 * 100, 0.8f, -100.0f + index / 4 * 200};
}

Vector3 PostPosition(int index) {
    return {-200 + index * 0.8f, 1, index % 2 * 10.0f};
}

/// 400 m square, gently rolling.
MeshData Ground() {
    constexpr int Tiles = 100;
    const auto corner = [](int x, int z) {
        return Vector3(4.0f * x - 200, 0.15f * std::sin(x * 0.7f) * std::sin(z * 0.5f), 4.0f * z - 200);
    };
    MeshBuilder builder;
    for (int z = 0; z < Tiles; ++z) {
        for (int x = 0; x < Tiles; ++x)
            builder.AddFace(corner(x, z), corner(x, z + 1), corner(x + 1, z + 1), corner(x + 1, z));
    }
    return builder.Build();
}

class EngineScene {
public:
    EngineScene() : _engine({.ContentFolders = {Engine::DefaultContentFolder()}}) {
        const auto ground = SceneObject::Create("Ground");
        ground->Add<MeshCollider>()->SetMesh(Mesh::Create(ground, Ground()));
        for (int i = 0; i < PostCount; ++i) AddBox(PostPosition(i), PostSize);
        for (int i = 0; i < CarCount; ++i) AddCar(CarStart(i));
    }

    void Advance() {
        for (const Car& car : _cars) {
            const float torque = car.Body->Velocity().Length() < Speed ? DriveTorque : 0;
            for (const auto& wheel : car.Wheels) wheel->SetMotorTorque(torque);
        }
        for (const Phase phase : {Phase::StepBegin, Phase::Simulation, Phase::Contacts}) OnPhase(phase).Invoke();
    }

    float SpeedOf(int car) const { return _cars[car].Body->Velocity().Length(); }

private:
    struct Car {
        Ref<RigidBody> Body;
        std::vector<Ref<WheelCollider>> Wheels;
    };

    static Ref<SceneObject> AddBox(Vector3 position, Vector3 size) {
        const auto object = SceneObject::Create("Box");
        object->GetTransform().SetPosition(position);
        object->Add<BoxCollider>()->SetSize(size);
        return object;
    }

    void AddCar(Vector3 position) {
        Car& car = _cars.emplace_back(Car{AddBox(position, CarSize)->Add<RigidBody>()});
        car.Body->SetMass(CarMass);
        for (const Vector3 hub : Hubs) {
            const auto wheel = SceneObject::Create("Wheel", &car.Body->GetTransform())->Add<WheelCollider>();
            wheel->GetTransform().SetLocalPosition(hub);
            wheel->Radius = WheelRadius;
            wheel->SuspensionDistance = Travel;
            wheel->SetSteerAngle(hub.z > 0 ? SteerAngle : 0);
            car.Wheels.push_back(wheel);
        }
    }

    Engine _engine;
    std::vector<Car> _cars;
};

class BulletScene {
public:
    BulletScene() {
        _world.setGravity({0, -9.81f, 0});
        _world.setForceUpdateAllAabbs(false);
        AddBody(0, _groundShape, {});
        for (int i = 0; i < PostCount; ++i) AddBody(0, _postShape, PostPosition(i));
        for (int i = 0; i < CarCount; ++i) AddCar(CarStart(i));
    }

    ~BulletScene() {
        for (btRigidBody& body : _bodies) _world.removeRigidBody(&body);
    }

    void Advance() {
        for (int car = 0; car < CarCount; ++car) {
            const float force = SpeedOf(car) < Speed ? DriveTorque / WheelRadius : 0;
            for (int wheel = 0; wheel < 4; ++wheel) _cars[car].applyEngineForce(force, wheel);
        }
        _world.stepSimulation(Step, 0);
    }

    float SpeedOf(int car) const { return _cars[car].getRigidBody()->getLinearVelocity().length(); }

private:
    btRigidBody& AddBody(float mass, btCollisionShape& shape, Vector3 position) {
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape.calculateLocalInertia(mass, inertia);
        btRigidBody& body = _bodies.emplace_back(mass, nullptr, &shape, inertia);
        body.setCenterOfMassTransform(ToBullet(simulation::Frame{position}));
        _world.addRigidBody(&body);
        return body;
    }

    void AddCar(Vector3 position) {
        btRigidBody& body = AddBody(CarMass, _carShape, position);
        body.setActivationState(DISABLE_DEACTIVATION);

        // Bullet gives springs and dampers per kilogram of the body.
        const WheelCollider defaults;
        btRaycastVehicle::btVehicleTuning tuning;
        tuning.m_suspensionStiffness = defaults.Spring / CarMass;
        tuning.m_suspensionCompression = tuning.m_suspensionDamping = defaults.Damper / CarMass;
        btRaycastVehicle& car = _cars.emplace_back(tuning, &body, &_rays);
        car.setCoordinateSystem(0, 1, 2);
        for (const Vector3 hub : Hubs) {
            car.addWheel(ToBullet(hub), {0, -1, 0}, {-1, 0, 0}, Travel, WheelRadius, tuning, hub.z > 0).m_steering =
                hub.z > 0 ? SteerAngle * Deg2Rad : 0;
        }
        _world.addAction(&car);
    }

    MeshData _ground = Ground();
    btTriangleIndexVertexArray _triangles{static_cast<int>(_ground.Indices.size() / 3),
                                          reinterpret_cast<int*>(_ground.Indices.data()),
                                          3 * sizeof(uint32_t),
                                          static_cast<int>(_ground.Positions.size()),
                                          &_ground.Positions[0].x,
                                          sizeof(Vector3)};
    btBvhTriangleMeshShape _groundShape{&_triangles, true};
    btBoxShape _postShape{ToBullet(PostSize / 2)};
    btBoxShape _carShape{ToBullet(CarSize / 2)};

    btDefaultCollisionConfiguration _configuration;
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;
    btDiscreteDynamicsWorld _world{&_dispatcher, &_broadphase, &_solver, &_configuration};
    btDefaultVehicleRaycaster _rays{&_world};
    std::deque<btRigidBody> _bodies;
    std::deque<btRaycastVehicle> _cars;
};

template <class Scene>
void PhysicsStep(benchmark::State& state) {
    Scene scene;
    for (int i = 0; i < WarmUpSteps; ++i) scene.Advance();
    for (auto _ : state) scene.Advance();

    // A car that had crashed or left the ground would make the step look cheap.
    for (int car = 0; car < CarCount; ++car) {
        if (std::abs(scene.SpeedOf(car) - Speed) > 1) return state.SkipWithError("a car is no longer driving");
    }
}

/// Crates dropped fast all on one spot onto a floor: a box, or the ground of the car scene, a mesh whose edges the
/// crates slide across. Crates that meet each other burst apart and settle in a heap; crates of a layer that meets only
/// the floor fall through each other and stay crowded on one spot, so that the step has little to solve and what costs
/// is what each crate looks for around it.
class HeapScene {
public:
    static constexpr int CrateCount = 400;
    static constexpr int CrateLayer = 8;

    HeapScene(bool onMesh, bool cratesMeet) : _engine({.ContentFolders = {Engine::DefaultContentFolder()}}) {
        const auto floor = SceneObject::Create("Floor");
        if (onMesh) {
            floor->Add<MeshCollider>()->SetMesh(Mesh::Create(floor, Ground()));
        } else {
            floor->GetTransform().SetPosition({0, -0.5f, 0});
            floor->Add<BoxCollider>()->SetSize({4000, 1, 4000});
        }
        Service<PhysicsSystem>().Current().Rules.SetLayersMeet(CrateLayer, CrateLayer, cratesMeet);
        for (int i = 0; i < CrateCount; ++i) {
            const auto crate = SceneObject::Create("Crate");
            crate->SetLayer(CrateLayer);
            crate->GetTransform().SetPosition({0, 2, 0});
            crate->Add<BoxCollider>();
            _crates.push_back(crate->Add<RigidBody>());
            _crates.back()->SetVelocity({0, -10, 0});
        }
    }

    void Advance() {
        for (const Phase phase : {Phase::StepBegin, Phase::Simulation, Phase::Contacts}) OnPhase(phase).Invoke();
    }

    bool HasFallenThrough() const {
        return std::ranges::any_of(_crates, [](const Ref<RigidBody>& crate) { return crate->Position().y < 0.2f; });
    }

private:
    Engine _engine;
    std::vector<Ref<RigidBody>> _crates;
};

/// The first steps of a heap, each measured from a new heap.
void HeapStep(benchmark::State& state) {
    const int steps = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<HeapScene>(state.range(1) != 0, state.range(2) != 0);
        state.ResumeTiming();
        for (int i = 0; i < steps; ++i) scene->Advance();
        state.PauseTiming();
        const bool hasFallenThrough = scene->HasFallenThrough();
        scene.reset();
        state.ResumeTiming();
        if (hasFallenThrough) return state.SkipWithError("a crate fell through the floor");
    }
    state.counters["step"] = benchmark::Counter(static_cast<double>(steps) * state.iterations(),
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

/// A row of crates side by side that has fallen asleep.
class RowScene {
public:
    static constexpr int CrateCount = 400;
    static constexpr int SettleSteps = 400;

    RowScene() : _engine({.ContentFolders = {Engine::DefaultContentFolder()}}) {
        const auto floor = SceneObject::Create("Floor");
        floor->GetTransform().SetPosition({0, -0.5f, 0});
        floor->Add<BoxCollider>()->SetSize({4000, 1, 4000});
        for (int i = 0; i < CrateCount; ++i) {
            const auto crate = SceneObject::Create("Crate");
            crate->GetTransform().SetPosition({i * 0.999f, 0.5f, 0});
            crate->Add<BoxCollider>();
            _crates.push_back(crate->Add<RigidBody>());
        }
        for (int i = 0; i < SettleSteps; ++i) Advance();
    }

    void Advance() {
        for (const Phase phase : {Phase::StepBegin, Phase::Simulation, Phase::Contacts}) OnPhase(phase).Invoke();
    }

    /// Each crate on the floor and against the next, all at rest.
    bool IsSettled() const {
        return Service<PhysicsSystem>().Current().PairCount() >= 2 * CrateCount - 1 &&
               std::ranges::all_of(_crates, [](const Ref<RigidBody>& crate) { return crate->IsResting(); });
    }

    void WakeLast() { _crates.back()->WakeUp(); }

private:
    Engine _engine;
    std::vector<Ref<RigidBody>> _crates;
};

/// The step that wakes a sleeping row from its last crate, which wakes it all, against the order of the pairs.
void WakeRow(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<RowScene>();
        if (!scene->IsSettled()) return state.SkipWithError("the row has not settled");
        scene->WakeLast();
        state.ResumeTiming();
        scene->Advance();
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
}

constexpr int MeasuredSteps = 3000;
BENCHMARK(PhysicsStep<EngineScene>)->Iterations(MeasuredSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(PhysicsStep<BulletScene>)->Iterations(MeasuredSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(HeapStep)
    ->ArgsProduct({{150}, {0, 1}, {1, 0}})
    ->ArgNames({"steps", "mesh", "meet"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(WakeRow)->Iterations(20)->Unit(benchmark::kMicrosecond);

}  // namespace
