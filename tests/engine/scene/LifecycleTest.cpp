/*
 * Drives scenes through loading, stepping, deactivation, destruction and quitting, and compares
 * the order in which component hooks run with an exact list. HookTracer appends a line for each
 * hook it notes to a list held by the Trace service, and a test runs frames, empties the list with
 * Take and compares what it got. Since Take empties the list, a comparison covers just what
 * happened after the previous one, so steps of a test cannot be reordered freely. Later tests
 * switch on the tracer's failures to see how exceptions and lack of memory end a hook or the game;
 * the last covers reparenting.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/core/Background.h"
#include "engine/core/Parallel.h"
#include "engine/core/Task.h"
#include "engine/scene/LoadBudget.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

struct Trace {
    std::vector<std::string> Lines;
};

// Not derived from Component, so that searches and handles can be tried with a type that a
// component merely also implements.
struct Marked {
    virtual ~Marked() = default;
};

// The flags are set from scene text and choose which hooks log or throw, so one component serves
// nearly every test here.
class HookTracer : public Component, public Marked {
public:
    // Off by default, so that tests running many frames do not fill the list with step lines.
    bool Steps = false;
    bool Throws = false;
    bool StartThrows = false;
    bool CreateThrows = false;
    bool OutOfMemory = false;  ///< in its steps
    bool LoadsOutOfMemory = false;
    // A test may point this at a list of its own, which must then outlive the last hook of this
    // component.
    std::vector<std::string>* Lines = &Service<Trace>().Lines;

    // The names given here are the keys that scene texts use, as in HookTracer: {Steps: true}.
    static void Describe(Type<HookTracer>& type) {
        type.Field("Steps", &HookTracer::Steps).Field("Throws", &HookTracer::Throws);
        type.Field("StartThrows", &HookTracer::StartThrows).Field("CreateThrows", &HookTracer::CreateThrows);
        type.Field("OutOfMemory", &HookTracer::OutOfMemory).Field("LoadsOutOfMemory", &HookTracer::LoadsOutOfMemory);
    }

    std::string Validate() const override {
        // Throwing here lets memory run out while the text is still being loaded; the message at
        // exit then names the spawned file instead of this component.
        if (LoadsOutOfMemory) throw std::bad_alloc();
        return {};
    }

protected:
    void Created() override {
        // Noted before the throw, so a failed creation still shows that the hook was reached.
        // Started does the same.
        Note("created");
        if (CreateThrows) throw std::runtime_error("not made");
    }
    void Enabled() override { Note("enabled"); }
    void Started() override {
        Note("started");
        if (StartThrows) throw std::runtime_error("not ready");
    }
    void PhysicsStep() override { NoteStep("physics"); }
    void FrameStep() override { NoteStep("frame"); }
    void LateFrameStep() override { NoteStep("late"); }
    void Disabled() override { Note("disabled"); }
    void PauseChanged(bool paused) override { Note(paused ? "paused" : "resumed"); }
    void Quitting() override { Note("quitting"); }
    // Objects that go with their scene log "unloaded"; those ended by Destroy or by quitting log
    // "destroyed".
    void Destroyed() override { Note(WhyDestroyed() == DestroyReason::SceneUnload ? "unloaded" : "destroyed"); }

private:
    void Note(std::string_view hook) { Lines->push_back(fmt::format("{} {}", ObjectName(), hook)); }
    void NoteStep(std::string_view hook) {
        // The handle is none, so using it throws. Both failures come before the note, which means
        // that a failing step leaves no line.
        if (Throws) Ref<Component>()->Destroy();
        if (OutOfMemory) throw std::bad_alloc();
        if (Steps) Note(hook);
    }
};
ENGINE_REGISTER(HookTracer);

// The order of -10 puts it ahead of plain tracers, even when the scene text lists it after them.
class EarlyTracer : public HookTracer {
public:
    static void Describe(Type<EarlyTracer>& type) { type.Extends<HookTracer>().ExecutionOrder(-10); }
};
ENGINE_REGISTER(EarlyTracer);

class LifecycleTest : public test::EngineTest {
protected:
    // Exchanges the contents and keeps the vector itself, so the pointers that tracers hold to it
    // stay valid.
    static std::vector<std::string> Take() { return std::exchange(Service<Trace>().Lines, {}); }
};

TEST_F(LifecycleTest, HooksRunInExecutionOrderAndAllAreEnabledBeforeAnyStarts) {
    LoadScene(R"(
        - {name: A, components: [HookTracer: {Steps: true}], children: [{name: B, components: [HookTracer]}]}
        - {name: Early, components: [EarlyTracer: {Steps: true}]}
        - {name: Asleep, active: false, components: [HookTracer]}
        - {name: Off, components: [HookTracer: {enabled: false}]})");
    // The load covers a first frame, hence one step of each kind. B is enabled but has Steps off,
    // Off is created without being enabled, and Asleep gets no hook at all while its object is
    // inactive.
    EXPECT_THAT(Take(), ElementsAre("Early created", "Early enabled", "A created", "B created", "Off created",
                                    "A enabled", "B enabled", "Early started", "A started", "B started",
                                    "Early physics", "A physics", "Early frame", "A frame", "Early late", "A late"));

    // Deactivating A also disables its child B. Asleep is created now, at its first activation,
    // not at the load.
    Named("Early")->SetActive(false);
    Named("A")->SetActive(false);
    Named("Asleep")->SetActive(true);
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("Early disabled", "A disabled", "B disabled", "Asleep created", "Asleep enabled",
                                    "Asleep started"));

    Named("B")->GetTransform().SetParent(nullptr);
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("B enabled")) << "leaving an inactive parent activates; nothing starts twice";
}

TEST_F(LifecycleTest, DestructionWaitsForTheEndOfTheFrameAndEndsEveryHandle) {
    const auto root = Spawn("{name: A, components: [HookTracer], children: [{name: B, components: [HookTracer]}]}");
    // The search includes the root's own tracer first, so index 1 is the one on B.
    const Ref<Marked> viaInterface = root->FindAllInChildren<Marked>().at(1);
    RunFrames();
    Take();

    // The object and then its component are destroyed in the same frame; the single "B destroyed"
    // below shows that the second request adds nothing.
    Named("B")->Destroy();
    Destroy(viaInterface.As<Component>());
    // Until the frame ends the handle still resolves, while searches already leave the doomed
    // tracer out.
    EXPECT_TRUE(viaInterface);
    EXPECT_EQ(root->FindAllInChildren<Marked>().size(), 1u);
    EXPECT_THAT(Take(), IsEmpty());

    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("B disabled", "B destroyed"));
    EXPECT_EQ(viaInterface, nullptr);
    EXPECT_THROW(*viaInterface, std::runtime_error);

    // This destroys the component alone, so the object that held it is still there afterwards.
    root->Find<HookTracer>()->Destroy();
    RunFrames();
    EXPECT_THAT(Take(), ElementsAre("A disabled", "A destroyed"));
    EXPECT_TRUE(root);
}

TEST_F(LifecycleTest, ALoadDestroysTheOldSceneFirstAndQuitEndsWhatWasKept) {
    LoadScene("[{name: Old, components: [HookTracer]}, {name: Kept, components: [HookTracer]}]", "First");
    const Ref<SceneObject> kept = Named("Kept");
    kept->KeepAcrossLoads();
    Take();

    // A load that finds no such scene must fail before anything of the running scene is touched.
    const Task<bool> unknown = Scenes::Load("Nowhere");
    RunFrames();
    EXPECT_FALSE(unknown.Result());
    EXPECT_TRUE(TookError("scenes/Nowhere"));
    EXPECT_THAT(Take(), IsEmpty());

    LoadScene("[{name: New, components: [HookTracer]}]", "Second");
    // Kept has no line here: surviving a load neither disables nor creates it again.
    EXPECT_THAT(Take(), ElementsAre("Old disabled", "Old unloaded", "New created", "New enabled", "New started"));
    EXPECT_EQ(Scenes::ActiveName(), "Second");

    // A local list outlives the relaunch, so the hooks of quitting can be read after the run has
    // ended.
    std::vector<std::string> atQuit;
    kept->Find<HookTracer>()->Lines = &atQuit;
    Relaunch();
    EXPECT_THAT(atQuit, ElementsAre("Kept quitting", "Kept disabled", "Kept destroyed"));
    Spawn("{components: [HookTracer]}");
    EXPECT_FALSE(kept) << "a handle from an earlier run stays none";
}

TEST_F(LifecycleTest, ASceneThatTheCheckRefusesIsToldBeforeTheOldSceneGoes) {
    LoadScene("[{name: Old, components: [HookTracer]}]", "First");
    std::vector<std::string> asked;
    // The holder has the objects of the new scene beneath it. An empty answer accepts the scene;
    // other text refuses it and becomes the logged error.
    Scenes::SetCheck([&asked](const std::string& scene, SceneObject& holder) -> std::string {
        asked.push_back(scene);
        if (holder.GetTransform().FindInChildren<HookTracer>(Inactive::Include)) return "";
        return fmt::format("scenes/{}.yaml:1: holds no tracer", scene);
    });
    std::vector<std::string> refused;
    // Declared after the vector and so destroyed before it, which keeps the captured reference
    // valid for as long as this lives.
    Lifeline listening;
    Scenes::Refused().Add({listening, [&refused](const std::string& scene) { refused.push_back(scene); }});
    Take();

    WriteContent("scenes/Bare.yaml", "[{name: Inert, active: false}]");
    const Task<bool> bare = Scenes::Load("Bare");
    RunFrames();
    EXPECT_FALSE(bare.Result());
    EXPECT_TRUE(TookError("scenes/Bare.yaml:1: holds no tracer"));
    EXPECT_THAT(refused, ElementsAre("Bare"));
    EXPECT_THAT(Take(), IsEmpty()) << "the old scene is left as it was";
    EXPECT_EQ(Scenes::ActiveName(), "First");

    // A tracer that is switched off still counts, since the check looks at the file rather than at what is running.
    LoadScene("[{name: New, active: false, components: [HookTracer]}]", "Second");
    EXPECT_EQ(Scenes::ActiveName(), "Second");
    // "First" is missing because it was loaded before the check was set.
    EXPECT_THAT(asked, ElementsAre("Bare", "Second"));
    EXPECT_THAT(refused, ElementsAre("Bare"));
}

// Records the asker once before and once after a suspension. The list is held by reference across
// frames, so it must outlive the routine.
Routine RecordAsker(std::vector<std::string>& asked) {
    asked.push_back(LoadBudget::Asker::Current());
    co_await NextFrame();
    asked.push_back(LoadBudget::Asker::Current());
}

TEST_F(LifecycleTest, ARoutineAsksForCopiesAsWhatStartedItInEveryFrame) {
    const Ref<HookTracer> tracer =
        Spawn("{name: Tracer, components: [HookTracer: {Steps: false}]}")->Find<HookTracer>();
    const Ref<HookTracer> made = Make<HookTracer>();
    std::vector<std::string> asked;
    {
        // Gone before the frames run, so the second record of each routine shows what was
        // remembered at its start.
        const LoadBudget::Asker asker("levels/001.yaml:4: Spawner._objectsToSpawn[0]");
        // This tracer was declared in a text, and its own place wins over the asker in force.
        tracer->StartRoutine(RecordAsker(asked));
        made->StartRoutine(RecordAsker(asked));  // made by code, it has no line of its own
    }
    RunFrames(2);
    ASSERT_TRUE(tracer->DeclaredAt());
    const std::string own = *tracer->DeclaredAt() + ": HookTracer";
    EXPECT_THAT(asked, ElementsAre(own, "levels/001.yaml:4: Spawner._objectsToSpawn[0]", own,
                                   "levels/001.yaml:4: Spawner._objectsToSpawn[0]"));
}

TEST_F(LifecycleTest, AnExceptionEndsOnlyItsOwnHookAndIsLoggedOnce) {
    Spawn("{name: Bad, components: [HookTracer: {Throws: true}]}");
    Spawn("{name: Good, components: [HookTracer: {Steps: true}]}");
    // The bad steps fail in frame after frame, yet the check below finds a single error.
    RunFrames(30);
    EXPECT_THAT(Take(), testing::IsSupersetOf({"Good physics", "Good frame", "Good late"}));
    EXPECT_THAT(TakeErrors(), ElementsAre("HookTracer on 'Bad' (spawned/1.yaml:1): a none reference to "
                                          "engine::Component was used"));

    // The third spawn of this test, hence spawned/3.yaml in the error; Unmade becomes the fourth.
    Spawn("{name: Half, components: [HookTracer: {Steps: true, StartThrows: true}]}");
    RunFrames(3);
    const std::vector<std::string> lines = Take();
    EXPECT_THAT(lines, testing::Contains("Half started"));
    EXPECT_THAT(lines, testing::Not(testing::Contains("Half frame"))) << "what failed to start takes no steps";
    EXPECT_TRUE(TookError("HookTracer on 'Half' (spawned/3.yaml:1): not ready"));
    Named("Half")->SetActive(false);
    Named("Half")->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("Half disabled")) << "what failed to start is not enabled again";

    // What failed to be made is half made: nothing but its destruction may meet it.
    const Ref<SceneObject> unmade =
        Spawn("{name: Unmade, components: [HookTracer: {Steps: true, CreateThrows: true}]}");
    RunFrames(3);
    // Activation and pausing would normally reach the hooks; a component whose creation threw must
    // get none of them.
    unmade->SetActive(false);
    unmade->SetActive(true);
    Engine::SetPaused(true);
    Engine::SetPaused(false);
    unmade->Destroy();
    RunFrames();
    std::vector<std::string> unmadeLines = Take();
    // Good and Half still log in these frames, so their lines are dropped first.
    std::erase_if(unmadeLines, [](const std::string& line) { return !line.starts_with("Unmade"); });
    EXPECT_THAT(unmadeLines, ElementsAre("Unmade created", "Unmade destroyed"));
    EXPECT_TRUE(TookError("HookTracer on 'Unmade' (spawned/4.yaml:1): not made"));

    Log::Error("another fault");
    Log::Error("another fault");
    EXPECT_THAT(TakeErrors(), ElementsAre("another fault", "another fault")) << "only failed work is told once";
}

// Waits a frame first, so the throw comes when the engine resumes the routine, not inside the call
// that starts it.
Routine RunOutOfMemory() {
    co_await NextFrame();
    throw std::bad_alloc();
}

TEST_F(LifecycleTest, RunningOutOfMemoryEndsTheGameWithAClearWordWhereverItHappens) {
    // Logging it and going on would meet what the failure left half made on every later step.
    const Ref<SceneObject> owner = Spawn("{name: Owner}");
    // The second value is the place that the message must name, as a regular expression; the dot
    // in the last one stands for the number of the spawn.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { Spawn("{name: Greedy, components: [HookTracer: {OutOfMemory: true}]}"); }, "HookTracer"},
        {[&] { StartRoutine(owner.Get(), RunOutOfMemory()); }, "a routine"},
        {[&] {
             CallAfter(0, {owner.Get(), [] { throw std::bad_alloc(); }});
         },
         ""},
        {[&] { Spawn("{components: [HookTracer: {LoadsOutOfMemory: true}]}"); }, "spawned/.\\.yaml"},
    };
    for (const auto& [work, where] : cases) {
        // "a routine" gives "error: out of memory in a routine; the game cannot go on", and an
        // empty place leaves out the " in " as well.
        const std::string said = where.empty() ? "" : " in " + where;
        // The work runs in a child process, so the exit ends that child and the next case starts
        // from an engine that has not failed.
        EXPECT_EXIT(
            {
                work();
                RunFrames(3);
            },
            testing::ExitedWithCode(1), "error: out of memory" + said + "; the game cannot go on")
            << where;
    }
}

TEST_F(LifecycleTest, RunningOutOfMemoryOnAnyThreadEndsTheGameWithAClearWord) {
    // An exception that leaves a std::thread calls std::terminate, which aborts by default, so
    // exit code 1 shows that the game's own ending ran.
    const std::function<void()> cases[] = {
        // A thread of its own, as a library may start, where nothing catches it.
        [] { std::thread([] { throw std::bad_alloc(); }).join(); },
        // Work in the background, as a request to a server.
        [this] {
            RunInBackground<int>([](const std::stop_token&) -> int { throw std::bad_alloc(); },
                                 {Owner::Application(), [](const int&) {}});
            WaitForBackgroundWork();
            RunFrames(2);
        },
        // Work of a frame shared out over threads.
        [this] {
            CallAfter(
                0, {Owner::Application(), [] { ForEachInParallel(8, [](std::size_t) { throw std::bad_alloc(); }); }});
            RunFrames(2);
        },
    };
    for (const auto& work : cases) {
        // The place may differ or be absent here, so the pattern leaves it open.
        EXPECT_EXIT(work(), testing::ExitedWithCode(1), "error: out of memory.*; the game cannot go on");
    }
}

TEST_F(LifecycleTest, ReparentingKeepsTheChosenPoseAndRefusesLoopsAndBadNumbers) {
    Transform& parent = Spawn("{position: [10, 0, 0], rotation: [0, 90, 0], scale: 2}")->GetTransform();
    Transform& child = Spawn("{position: [12, 0, 0]}")->GetTransform();

    child.SetParent(&parent);
    EXPECT_LT(Distance(child.Position(), {12, 0, 0}), 1e-4f);
    // The child lies 2 along the world's x from the parent. Undoing the turn of 90 degrees makes
    // that 2 along z, and the scale of 2 halves it to 1.
    EXPECT_LT(Distance(child.LocalPosition(), {0, 0, 1}), 1e-4f);
    EXPECT_LT(Distance(child.WorldScale(), Vector3::One), 1e-4f);

    parent.SetPosition({0, 5, 0});
    // The local offset of 1 along z becomes 2 along x again and is added to the parent's new
    // place.
    EXPECT_LT(Distance(child.Position(), {2, 5, 0}), 1e-4f);

    parent.SetParent(&child);
    EXPECT_TRUE(TookError("below itself"));
    child.SetPosition({NAN, 0, 0});
    EXPECT_TRUE(TookError("not finite"));

    child.SetParent(nullptr, Keep::LocalPose);
    // The local pose becomes the world pose unchanged. This also shows that the refused loop and
    // the refused NAN left the child as it was.
    EXPECT_LT(Distance(child.Position(), {0, 0, 1}), 1e-4f);
}

}  // namespace
