#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core.h"
#include "engine/runtime/Engine.h"

namespace test {

/// A fresh engine for each test, with null devices, an empty data folder and the built content. The test fails if
/// an error was logged that it did not claim with `TakeErrors` or `TookError`. Set HAIRPIN_TEST_LOG to see the log.
class EngineTest : public ::testing::Test {
protected:
    static constexpr double FrameSeconds = 0.02;  ///< so that each frame has exactly one physics step

    EngineTest();
    ~EngineTest() override;

    /// Stops the engine and starts it again on the same folders, as a second launch would.
    void Relaunch();
    void StopEngine() { _engine.reset(); }

    void RunFrames(int count = 1, double frameSeconds = FrameSeconds);
    void RunSeconds(double seconds, double frameSeconds = FrameSeconds);
    /// One frame, run as a window runs it, which also tells it the time since launch on a clock that counts sleep.
    void RunFrameSince(double sinceLaunch, double frameSeconds = FrameSeconds);
    /// The device's clock and the clock that counts sleep move on by this much while the run's clocks stand, as over a
    /// night that the machine sleeps.
    static void Suspend(double seconds);
    /// The device's clock alone moves, as the player sets it.
    static void SetDeviceClockBy(double seconds);
    /// Runs frames until the condition holds, and says whether it did in time.
    bool RunUntil(const std::function<bool()>& condition, double seconds = 10);

    /// Writes a file, such as "things/crate.yaml", that hides any built content of that path.
    void WriteContent(const std::string& path, std::string_view text);
    /// Instantiates a template given as text. Common indentation does not matter to YAML, so indent it freely.
    engine::Ref<engine::SceneObject> Spawn(std::string_view yaml);
    /// Loads a scene given as text and runs its first frame.
    void LoadScene(std::string_view yaml, const std::string& name = "Test");

    /// A line of a template, and what the error that refuses it must say.
    using Refusal = std::pair<std::string, std::string>;
    /// Loads each line as the second of a template, after "name: Bad", and expects the template refused with an error
    /// that names the file and line 2 and says what it must.
    void ExpectRefused(std::span<const Refusal> cases);

    /// A new object with one component.
    template <class T>
    static engine::Ref<T> Make() {
        return engine::SceneObject::Create(engine::TypeOf<T>().Name())->template Add<T>();
    }

    /// The first `T` on the first object of that name, active or not.
    template <class T>
    static engine::Ref<T> On(std::string_view name) {
        return Named(name)->Find<T>();
    }
    static engine::Ref<engine::SceneObject> Named(std::string_view name);

    /// Claims all error lines logged so far.
    std::vector<std::string> TakeErrors();
    /// Claims the error lines that contain the text, and says whether there were any.
    bool TookError(std::string_view text);
    /// Whether a line of any level contains the text.
    static bool Logged(std::string_view text);

    /// Changes take effect at the next `Relaunch`.
    engine::EngineOptions Options;

private:
    std::string _folder;
    std::vector<std::string> _errors;
    engine::Lifeline _lifeline;
    std::unique_ptr<engine::Engine> _engine;
    int _spawned = 0;
};

}  // namespace test
