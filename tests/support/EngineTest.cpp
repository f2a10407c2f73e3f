/*
 * Gives each test a temporary folder, an engine running on it, and a record of the errors logged.
 * Content that a test writes goes into a folder listed ahead of the built content, and is then
 * loaded by the same calls the game uses. Time passes only when a test runs frames. On destruction
 * the engine stops first, then unclaimed errors become failures, and the folder is deleted last.
 */
#include "support/EngineTest.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/content/Content.h"
#include "engine/core/Clock.h"
#include "engine/scene/Scenes.h"

namespace test {

using namespace engine;

EngineTest::EngineTest() : _folder(std::filesystem::temp_directory_path() / "hairpin-test-XXXXXX") {
    // Replaces the X characters in place, so the paths below must be built after this call.
    if (!mkdtemp(_folder.data())) throw std::runtime_error("cannot make a temporary folder");
    Options.ContentFolders = {_folder + "/content", Engine::DefaultContentFolder()};
    Options.DataFolder = _folder + "/data";
    Options.StartDate = DateTime::Parse("2030-01-01T12:00:00");
    std::filesystem::create_directory(Options.DataFolder);

    Log::SetEchoLevel(std::getenv("HAIRPIN_TEST_LOG") ? std::optional(LogLevel::Debug) : std::nullopt);
    // Added before the launch, so that errors logged while the engine starts are caught too.
    Log::Written().Add({_lifeline, [this](const LogEntry& entry) {
                            if (entry.Level == LogLevel::Error) _errors.push_back(entry.Text);
                        }});
    Relaunch();
}

EngineTest::~EngineTest() {
    StopEngine();
    for (const std::string& error : _errors) ADD_FAILURE() << "logged error: " << error;
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

void EngineTest::Relaunch() {
    // The old engine must be gone first, or the new one would be built while the old still holds
    // the same folders.
    StopEngine();
    _engine = std::make_unique<Engine>(Options);
}

void EngineTest::RunFrames(int count, double frameSeconds) {
    for (int frame = 0; frame < count; ++frame) _engine->RunFrame(frameSeconds);
}

void EngineTest::RunSeconds(double seconds, double frameSeconds) {
    // Rounds to the nearest frame: 2 s at 0.02 is 100 frames, even if the division lands just
    // below 100.
    RunFrames(static_cast<int>(std::lround(seconds / frameSeconds)), frameSeconds);
}

void EngineTest::RunFrameSince(double sinceLaunch, double frameSeconds) {
    _engine->RunFrame(frameSeconds, sinceLaunch);
}

void EngineTest::Suspend(double seconds) {
    // The device's clock is the start date moved on by both.
    Service<Clock>().Asleep += seconds;
}

void EngineTest::SetDeviceClockBy(double seconds) {
    std::optional<DateTime>& device = Service<Clock>().StartDate;
    device = device.value().AddSeconds(seconds);
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double seconds) {
    // The condition is tested before the first frame and once more after the last, so one that
    // already holds runs no frame.
    for (double waited = 0; !condition(); waited += FrameSeconds) {
        if (waited >= seconds) return false;
        RunFrames();
    }
    return true;
}

void EngineTest::WriteContent(const std::string& path, std::string_view text) {
    const std::filesystem::path file = _folder + "/content/" + path;
    std::filesystem::create_directories(file.parent_path());
    // The stream is closed at the end of this statement, so the file is complete before anyone
    // loads it.
    std::ofstream(file, std::ios::binary) << text;
}

Ref<SceneObject> EngineTest::Spawn(std::string_view yaml) {
    // A new number for each call keeps one spawned template from overwriting another.
    const std::string path = fmt::format("spawned/{}.yaml", ++_spawned);
    WriteContent(path, yaml);
    return Instantiate(Content::Load<SceneObject>(path));
}

void EngineTest::LoadScene(std::string_view yaml, const std::string& name) {
    WriteContent("scenes/" + name + ".yaml", yaml);
    Scenes::Load(name);
    RunFrames();
}

void EngineTest::ExpectRefused(std::span<const Refusal> cases) {
    for (const auto& [line, fault] : cases) {
        SCOPED_TRACE(line);
        WriteContent("bad.yaml", "name: Bad\n" + line);
        EXPECT_FALSE(Content::Load<SceneObject>("bad"));
        // Taking the errors also empties the list, so each case sees just its own, and none is
        // left to fail the test at the end.
        const std::vector<std::string> errors = TakeErrors();
        ASSERT_FALSE(errors.empty());
        EXPECT_THAT(errors.front(), testing::AllOf(testing::StartsWith("bad.yaml:2: "), testing::HasSubstr(fault)));
        RunFrames();
    }
}

Ref<SceneObject> EngineTest::Named(std::string_view name) {
    // Searches through transforms to reach inactive objects as well. The first match wins, and
    // without one the result is null, so On needs a name that exists.
    for (const Ref<Transform>& transform : FindAllInScene<Transform>(Inactive::Include)) {
        if (transform->ObjectName() == name) return &transform->GetSceneObject();
    }
    return nullptr;
}

std::vector<std::string> EngineTest::TakeErrors() {
    return std::exchange(_errors, {});
}

bool EngineTest::TookError(std::string_view text) {
    return std::erase_if(_errors, [text](const std::string& error) { return error.find(text) != error.npos; }) > 0;
}

bool EngineTest::Logged(std::string_view text) {
    return std::ranges::any_of(Log::Entries(),
                               [text](const LogEntry& entry) { return entry.Text.find(text) != entry.Text.npos; });
}

}  // namespace test
