/*
 * Checks how a spawner places, scales, limits, restricts and pools what it makes, and how a
 * controller drives it over time. A test hands its entries to a builder that spawns the spawner
 * among a few named places and records each object it announces; then a pass is run and the
 * recorded transforms are compared. What was announced and what exists in the scene are counted
 * apart, since a pooled object can be announced more than once.
 */
#include <fmt/core.h>

#include "support/PhysicsTest.h"
#include "utils/spawning/SpawnerController.h"

namespace {

using namespace engine;
using namespace helpful;
using test::IsNear;

// Writes the tag and the prefab before any test, because the spawned records refer to them by
// path.
class SpawnerTest : public test::PhysicsTest {
protected:
    SpawnerTest() {
        WriteContent("test/tag.yaml", "type: Tag");
        // The prefab's own height of 1 shows later whether its position was kept or replaced.
        WriteContent("test/thing.yaml", "{name: Thing, position: [0, 1, 0], components: [TagsComponent: [test/tag]]}");
    }

    /// A spawner with these entries, and a few places for them to name.
    Ref<Spawner> Build(std::string_view entries, std::string_view more = "PoolObjectManager") {
        // Drops the transforms of an earlier build, so that one test can build several spawners in
        // turn.
        Made.clear();
        const auto spawner = Spawn(fmt::format(R"(
            components: [Spawner: {{_objectsToSpawn: [{}]}}, {}]
            children:
              - {{name: A, position: [10, 0, 0], rotation: [20, 90, 0], scale: 2}}
              - {{name: B, position: [20, 0, 0]}}
              - {{name: Flat, position: [30, 0, 0], scale: [0, 1, 1]}}
              - {{name: Ball, position: [0, 50, 0], components: [SphereCollider: {{Radius: 2, IsTrigger: true}}]}}
        )",
                                               entries, more))
                                 ->Find<Spawner>();
        // Subscribed before the first frames run, so objects made at the start are recorded as
        // well.
        spawner->OnObjectSpawned.Add(
            {spawner, [this](Ref<SceneObject> made) { Made.push_back(&made->GetTransform()); }});
        RunFrames(8);
        return spawner;
    }

    void Pass(Ref<Spawner> spawner) {
        spawner->Spawn();
        RunFrames(2);
    }

    // Inactive objects count too, which includes those waiting in a pool.
    static auto Things() {
        return std::ranges::count(FindAllInScene<Transform>(Inactive::Include), "Thing",
                                  [](auto each) { return each->ObjectName(); });
    }

    // Transforms in the order they were announced; a pooled one may appear repeatedly.
    std::vector<Ref<Transform>> Made;
};

TEST_F(SpawnerTest, EachKindOfPlaceGivesItsPoseAndScale) {
    const struct {
        std::string_view Entry;
        Vector3 Position;
        float Yaw, Scale;
        bool IsParented;
    } cases[] = {
        {"SpawnTransform: A, TakeTransformRotation: true, RotateByY: true, TakeTransformScale: true",
         {10, 0, 1},
         90,
         2,
         false},
        {"PositionType: PositionRotation, Position: [1, 2, 3], Rotation: [0, 30, 0], RotationOffset: [0, 5, 0]",
         {1, 2, 4},
         35,
         3,
         false},
        {"SpawnTransform: B, ParentToSpawnPoint: true", {20, 1, 1}, 0, 3, true},
        {"SpawnTransform: Flat, ParentToSpawnPoint: true", {30, 1, 1}, 0, 3, true},
        {"PositionType: RandomTransforms, ParentToSpawnPoint: true", {0, 0, 1}, 0, 1, false},
        {"SpawnTransform: B, ParentToSpawnPoint: true, UsePooling: true, PoolObjectManager: ., PoolSize: 1",
         {20, 0, 1},
         0,
         3,
         true},
    };
    // The offset is added along the world's axes: A is turned by 90 degrees, yet (10, 0, 0)
    // becomes (10, 0, 1). RotateByY takes 90 from A and drops its tilt of 20, and yaw 30 plus 5
    // gives 35. Under a parent the prefab's height of 1 is kept, while a pooled object loses it. A
    // random choice without transforms falls back to the origin, with neither parent nor changed
    // scale.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Entry);
        Pass(Build(fmt::format(
            "{{AssetReference: test/thing, PositionOffset: [0, 0, 1], ChangeScale: true, Scale: [3, 3, 3], {}}}",
            each.Entry)));
        ASSERT_EQ(Made.size(), 1u);
        EXPECT_TRUE(IsNear(Made[0]->Position(), each.Position, 1e-3f));
        EXPECT_TRUE(IsNear(Made[0]->EulerAngles(), {0, each.Yaw, 0}, 0.01f));
        // Height alone is compared, because Flat is squashed to zero in x and no child of it can
        // have a width there.
        EXPECT_FLOAT_EQ(Made[0]->WorldScale().y, each.Scale);
        EXPECT_EQ(bool(Made[0]->Parent()), each.IsParented);
    }
}

TEST_F(SpawnerTest, AVolumeIsFilledUpToTheLimitOfAPass) {
    // The first entry never passes its probability of 0, so it takes nothing from the limit. The
    // second wants 40 and gets the 30 allowed, which leaves none for the third. An object from
    // either of the others would stand near A and fail the distance check.
    const auto spawner = Build(R"({AssetReference: test/thing, SpawnTransform: A, SpawnCount: 9, SpawnProbability: 0},
        {AssetReference: test/thing, PositionType: ColliderVolume, Volume: Ball, SpawnCount: 40, ParentToSpawnPoint: true},
        {AssetReference: test/thing, SpawnTransform: A})");
    spawner->LimitSpawnCount = true;
    spawner->MaxSpawnCount = 30;
    Pass(spawner);
    ASSERT_EQ(Made.size(), 30u);
    for (const auto& made : Made) EXPECT_TRUE(IsNear(made->Position(), {0, 50, 0}, 2.01f));
    // Points are drawn anew for each object and not once for the pass.
    EXPECT_NE(Made[0]->Position(), Made[1]->Position());
}

TEST_F(SpawnerTest, RestrictionsChooseAmongThePlaces) {
    // Lies under B alone, its top at -1.5 and within the 5 m of the downward ray.
    Block("Ground", {20, -2, 0}, Vector3::One);
    const auto placesWith = [&](std::string_view restriction, std::string_view places) {
        Pass(Build(fmt::format(R"({{AssetReference: test/thing, SpawnCount: 6, PositionType: RandomTransforms,
            RandomSpawnTransforms: {}, CheckSpawnPlace: true, Restrictions: [{{RestrictionType: {},
            Raycaster: {{DirectionVector: [0, -1, 0], MaxDistance: 5, LayerMask: all}}}}]}})",
                               places, restriction)));
        std::vector<float> xs;
        for (const auto& made : Made) xs.push_back(made->Position().x);
        return xs;
    };
    // All six end up at B, so a place that fails its restriction is passed over for another and
    // does not cost an object. The opposite rule sends them to A.
    EXPECT_EQ(placesWith("OnlyCreateIf", "[A, B, Flat]"), std::vector<float>(6, 20));
    EXPECT_EQ(placesWith("DontCreateIf", "[A, B]"), std::vector<float>(6, 10));
    // Neither place has ground below, and the pass ends with nothing made.
    EXPECT_TRUE(placesWith("OnlyCreateIf", "[A, Flat]").empty());
}

TEST_F(SpawnerTest, ASpawnerTakesItsObjectsAlongAndAnEmptyPoolMakesNothing) {
    const auto spawner = Build(R"({AssetReference: test/thing, SpawnTransform: A, SpawnCount: 5, UsePooling: true,
        PoolObjectManager: ., PoolSize: 2, DestroyOnSpawnerDestroy: true})");
    Pass(spawner);
    // Five were announced but two exist: once the pool is used up, its objects are handed out
    // again.
    EXPECT_EQ(Made.size(), 5u);
    EXPECT_EQ(Things(), 2);
    // Removes the component and not its object; what it made, pooled or not in use, has to go with
    // it.
    spawner->Destroy();
    RunFrames(2);
    EXPECT_EQ(Things(), 0);

    Pass(Build("{AssetReference: test/thing, SpawnTransform: A, UsePooling: true, PoolObjectManager: ., PoolSize: 0}"));
    EXPECT_TRUE(Made.empty());

    const auto doomed = Build("{AssetReference: test/thing, SpawnTransform: A, DestroyOnSpawnerDestroy: true}");
    // The pass is asked for before a frame has run since the destruction, and must leave nothing
    // behind.
    doomed->GetSceneObject().Destroy();
    Pass(doomed);
    EXPECT_EQ(Things(), 0);
}

TEST_F(SpawnerTest, TheControllerKeepsTheCapAndTheLimitAndEndsWithItsScene) {
    const auto controlled = [&] {
        return Build("{AssetReference: test/thing, SpawnTransform: A, SpawnCount: 4}",
                     R"(SpawnerController: {_spawnerCheckers: [{
            _spawner: ., _spawnCountOnStart: 2, _spawnOnStartDelay: 0.3, _checkObjectsWithTag: [test/tag], _maxObjectsCount: 3,
            _preSpawnDelay: 0.5, _postSpawnDelay: 0.1, _limitSpawnsCount: true, _maxSpawnCount: 2}]})");
    };
    controlled();
    RunSeconds(1.1);
    // The start batch of 2 has come after its 0.3 s, and the first refill is still waiting.
    EXPECT_EQ(Things(), 2);
    RunSeconds(4);
    // One more fills the cap of 3, although the entry would make 4 in a pass.
    EXPECT_EQ(Things(), 3);
    for (const auto& made : Made) made->GetSceneObject().Destroy();
    RunSeconds(6);
    // The limit of 2 covers what is made after the start batch, and one of it went into reaching
    // the cap. So one object comes back and not three.
    EXPECT_EQ(Things(), 1);

    controlled();
    RunSeconds(1.1);  // a spawn and a check are both pending
    // Delays still running must end with the scene, or they would put objects into the new one.
    LoadScene("[]");
    RunSeconds(3);
    EXPECT_EQ(Things(), 0);
}

}  // namespace
