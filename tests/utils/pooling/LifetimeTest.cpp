/*
 * Checks how objects are handed out, reused and destroyed: pools of scene objects and of plain
 * values, delayed destruction with an animation before it, and objects kept across scene loads.
 * Most tests spawn a component from YAML, run simulated time to either side of the expected moment
 * and look at whether a reference still holds. A reference turns false once its object is
 * destroyed, so the tests can keep it and ask later.
 */
#include <gmock/gmock.h>

#include "engine/render/Material.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"
#include "utils/pooling/Destroyer.h"
#include "utils/pooling/DontDestroyOnLoadObject.h"
#include "utils/pooling/GenericObjectPool.h"
#include "utils/pooling/PoolObjectManager.h"

namespace {

using namespace engine;
using namespace helpful;

using Pools = test::EngineTest;
using Lifetime = test::EngineTest;

TEST_F(Pools, FreeInstancesGoFirstThenAllAreRecycledInTurn) {
    WriteContent("crate.yaml", "name: Crate");
    const auto pool = Spawn("components: [{PoolObjectManager: {PoolTemplate: crate, PoolSize: 3, PoolParent: .}}]")
                          ->Find<PoolObjectManager>();
    // Before CreatePool has run there is nothing to hand out, and Get must return an empty
    // reference instead of failing.
    EXPECT_FALSE(pool->Get());
    bool isFull = false;
    // The pool fills over time and calls back when it is done, so the test has to run frames until
    // then.
    pool->CreatePool({pool, [&] { isFull = true; }});
    ASSERT_TRUE(RunUntil([&] { return isFull; }));
    EXPECT_FALSE(pool->FindInChildren<PoolObject>()) << "free instances are inactive";

    int spawns = 0;
    const auto middle = pool->GetTransform().Child(1).Find<PoolObject>();
    middle->OnObjectSpawned.Add({pool, [&] { ++spawns; }});
    // The instances sit under the pool's own object, so the sibling index tells which of the three
    // was handed out.
    const auto take = [&] { return pool->Get()->GetTransform().SiblingIndex(); };
    // A braced list evaluates its entries from left to right, so the four calls run in the written
    // order. The first three use up the free instances, and the fourth takes back the oldest, 0.
    EXPECT_EQ((std::vector{take(), take(), take(), take()}), (std::vector{0, 1, 2, 0}));
    // The spawn event does not come from within Get but with the next frame, which leaves the
    // taker time to set the object up first.
    EXPECT_EQ(spawns, 0);
    RunFrames();
    EXPECT_EQ(spawns, 1);

    // Despawning makes this the only free instance and so the first choice of the next Get. It is
    // destroyed right away, and the pool must pass over it and recycle another.
    middle->Despawn();
    middle->GetSceneObject().Destroy();
    EXPECT_NE(take(), 1);
    pool->DestroyPoolObjects();
    RunFrames(2);
    EXPECT_FALSE(pool->Get());
}

// The pool is reached through static functions, so its content is shared by all users of a type.
// The third Get finds nothing stored and returns a default string.
TEST_F(Pools, PlainObjectsComeBackLastInFirstOut) {
    GenericObjectPool::Return<std::string>("a");
    GenericObjectPool::Return<std::string>("b");
    for (const char* expected : {"b", "a", ""}) EXPECT_EQ(GenericObjectPool::Get<std::string>(), expected);
}

TEST_F(Lifetime, TheDestructionComesAfterTheDelayAndTheAction) {
    // The number is the expected lifetime. An action with nothing to work on, such as a fade
    // without renderers or a scale with only a null transform, adds no time to the delay of 0.5 s.
    // Where _findChildren supplies targets, its full second is added, giving 1.5.
    const std::pair<const char*, double> cases[] = {
        {"_actionBeforeDestroy: None", 0.5},
        {"_actionBeforeDestroy: Fade, _fadeOutTime: 1", 0.5},
        {"_actionBeforeDestroy: Scale, _scaleTime: 1, _transforms: [~]", 0.5},
        {"_actionBeforeDestroy: Scale, _scaleTime: 1, _transforms: [~], _findChildren: true", 1.5},
        {"_actionBeforeDestroy: Blink, _blinkType: BySceneObjectActivate, _findChildren: true, _blinkDuration: 1", 1.5},
    };
    for (const auto& [fields, seconds] : cases) {
        const auto object = Spawn(fmt::format(
            "components: [{{Destroyer: {{_doDestroyOnAwake: true, _destroySelf: true, _delayTimer: 0.5, {}}}}}]",
            fields));
        // Looks 0.1 s before and 0.1 s after the expected moment, so both an early and a late
        // destruction fail.
        RunSeconds(seconds - 0.1);
        EXPECT_TRUE(object) << fields;
        RunSeconds(0.2);
        EXPECT_FALSE(object) << fields;
    }
}

TEST_F(Lifetime, AFadeFinishesItsWorkAfterTheDestroyerHasGone) {
    const auto object = Spawn(R"(
        components:
          - MeshRenderer: {Mesh: "primitives#cube", Materials: [{Color: "#ff0000"}]}
          - Destroyer: {_actionBeforeDestroy: Fade, _fadeOutTime: 1, _fadeOutEase: Linear, _renderers: [.], _sceneObjectsToDestroy: [.]}
    )");
    object->Find<Destroyer>()->StartDestroying();
    // Removes the component just after it has started the work. The fade and the destruction that
    // follows must not depend on it any longer.
    object->Find<Destroyer>()->Destroy();
    RunSeconds(0.5);
    // A linear fade of one second is at half its alpha after 0.5 s; the 0.03 allows for about a
    // frame and a half.
    EXPECT_NEAR(object->Find<Renderer>()->OwnMaterial()->MainColor.a, 0.5, 0.03);
    RunSeconds(0.6);
    EXPECT_FALSE(object);
}

TEST_F(Lifetime, BlinkingQuickensAndEndsWithTheSurvivorsVisible) {
    const auto object = Spawn(R"(
        components:
          - MeshRenderer
          - Destroyer: {_doDestroyOnAwake: true, _actionBeforeDestroy: Blink, _renderers: [.], _blinkDuration: 1.25,
                        _timeBetweenBlink: 0.5, _eachTimeDecreaseBlinkTimeBy: 0.2}
    )");
    std::string seen;
    // The small offset keeps the samples, 0.1 s apart, away from the tenths at which the renderer
    // switches. The fine step of 0.002 s keeps those switches sharp.
    RunSeconds(0.06, 0.002);
    for (int sample = 0; sample < 18; ++sample) {
        seen += object->Find<Renderer>()->IsEnabled() ? '#' : '.';
        RunSeconds(0.1, 0.002);
    }
    // Each character is 0.1 s. The first gap lasts 0.5 s and the next phase 0.3, shorter by the
    // 0.2 of the setting. After the blink duration of 1.25 s the renderer stays on. It can still
    // be read then because the Destroyer was not told to destroy its own object.
    EXPECT_EQ(seen, ".....###...#######");
}

TEST_F(Lifetime, ExactlyOneCopyOfAKeptObjectSurvives) {
    const char* twins =
        "[{name: Music, components: [DontDestroyOnLoadObject]}, {name: Music, components: [DontDestroyOnLoadObject]}]";
    LoadScene(twins);
    const auto kept = FindAllInScene<DontDestroyOnLoadObject>();
    ASSERT_EQ(kept.size(), 1u);
    LoadScene(twins);
    // The copies that come with the second load must give way to the one already kept. Comparing
    // references and not just the count shows that the survivor is the first one.
    EXPECT_EQ(FindAllInScene<DontDestroyOnLoadObject>(), kept);
}

TEST_F(Lifetime, TheDestructionComesEvenWhenEveryTargetVanishesOnTheWay) {
    const auto object = Spawn(R"(
        components:
          - Destroyer: {_doDestroyOnAwake: true, _destroySelf: true, _actionBeforeDestroy: Scale, _scaleTime: 1,
                        _transforms: [Shell]}
        children: [{name: Shell}]
    )");
    RunSeconds(0.5);
    // The scaling loses its only target halfway. The destruction waiting for its end must still
    // come, here by 1.1 s for a scaling of 1 s.
    Named("Shell")->Destroy();
    RunSeconds(0.6);
    EXPECT_FALSE(object);
}

TEST_F(Lifetime, ADestroyerTakesOthersWithItOnlyWithoutADelay) {
    LoadScene(R"(
        - name: Owner
          components:
            - Destroyer: {_doDestroyOnDestroy: true, _sceneObjectsToDestroy: [Prompt]}
            - +Destroyer: {_doDestroyOnDestroy: true, _sceneObjectsToDestroy: [Late], _delayTimer: 0.1}
        - name: Prompt
        - name: Late
    )");
    Named("Owner")->Destroy();
    // Far longer than the delay of 0.1 s, so Late is not merely waiting for its turn: with its
    // Destroyer gone, a delayed destruction does not happen at all.
    RunSeconds(0.5);
    EXPECT_FALSE(SceneObject::FindByName("Prompt"));
    EXPECT_TRUE(SceneObject::FindByName("Late"));
}

}  // namespace
