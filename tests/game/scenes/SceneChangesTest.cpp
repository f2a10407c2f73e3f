#include <gtest/gtest.h>

#include <fstream>

#include "engine/scene/Scenes.h"
#include "engine/ui/Sight.h"
#include "support/EngineTest.h"

namespace {

using namespace engine;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif

/// Resident memory in MiB, as the kernel counts it.
double ResidentMebibytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

class SceneChangesTest : public test::EngineTest {
protected:
    bool Enter(const std::string& scene, std::string_view shown) {
        Scenes::Load(scene);
        return RunUntil(
            [&] { return Scenes::ActiveName() == scene && Sight::FindByName(shown).State == Reach::Reachable; });
    }
};

TEST_F(SceneChangesTest, TwoHundredChangesLeaveObjectsAndMemoryFlat) {
    constexpr int Changes = 200;
    constexpr int WarmUp = 20;  // the game-wide services and the content's caches are made once, early on
    const std::vector<std::pair<std::string, std::string_view>> runs{
        {"Level", "Pause"}, {"Race", "Pause"}, {"Endless", "Pause"}};
    Scenes::Load("Startup");
    ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Menu"; }));

    int objectsAfterWarmUp = 0;
    double memoryAfterWarmUp = 0;
    for (int change = 0; change < Changes; change += 2) {
        const auto& [scene, shown] = runs[static_cast<std::size_t>(change / 2) % runs.size()];
        ASSERT_TRUE(Enter(scene, shown)) << scene << " after " << change << " changes";
        RunSeconds(1);
        ASSERT_TRUE(Enter("Menu", "Settings")) << "the menu after " << change + 1 << " changes";
        if (change + 2 == WarmUp) {
            objectsAfterWarmUp = Scenes::ObjectCount();
            memoryAfterWarmUp = ResidentMebibytes();
        }
    }
    EXPECT_EQ(Scenes::ObjectCount(), objectsAfterWarmUp);
    // The address sanitizer holds on to freed memory for a while, so only a plain build can show a leak this way.
    if (!Sanitized) {
        EXPECT_LT(ResidentMebibytes() - memoryAfterWarmUp, 8) << "from " << memoryAfterWarmUp << " MiB";
    }
}

}  // namespace
