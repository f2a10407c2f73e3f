#include <fmt/core.h>

#include "engine/content/Content.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Sight.h"
#include "game/levels/GameInfo.h"
#include "support/InterfaceTest.h"
#include "vehicle/core/CarController.h"

namespace {

using namespace engine;

/// Level 6 by keys, as a player takes its first left bend wide: full throttle from "GO!", then a touch of steering
/// to the right, into the outside barrier. Every key goes down on a moment that is a whole number of frames at each
/// rate and of physics steps, so that the fixed step leaves no room for the runs to differ.
class FrameRateTest : public test::InterfaceTest {
protected:
    static constexpr double Beat = 0.2;  ///< s: a whole number of frames at 30, 45, 60 and 90 fps, and of steps

    struct Run {
        std::vector<Vector3> Path;  ///< the centre of mass on each beat, while the run lasts
        std::string Ending;         ///< what the lose panel says, if the run was lost
    };

    Run Play(int fps, double steerSeconds) {
        Relaunch();  // a clock of its own, which starts at a beat
        _fps = fps;
        _frames = 0;
        Scenes::Load("Startup");
        EXPECT_TRUE(Await([] { return Scenes::ActiveName() == "Menu"; }, 10));
        Content::Load<Tavrolin::Scripts::DataAssets::GameInfo>("levels/game_info")->SelectLevel(5);
        Scenes::Load("Level");
        EXPECT_TRUE(Await([] { return Sight::FindByText("GO!").State == Reach::Reachable; }, 20));
        while (_frames % BeatFrames() != 0) Frame();

        Run run;
        const std::pair<double, std::pair<Key, bool>> keys[] = {
            {0, {Key::Up, true}}, {6.8, {Key::Right, true}}, {6.8 + steerSeconds, {Key::Right, false}}};
        const long start = _frames;
        for (int beat = 0; beat < 90 && !IsOver(); ++beat) {
            for (const auto& [at, key] : keys) {
                if (std::lround(at / Beat) == beat) Feed().SetKey(key.first, key.second);
            }
            run.Path.push_back(
                SceneObject::FindByTag("Player")->Find<Rudvane::CarController>()->RB()->WorldCenterOfMass());
            while (_frames - start < (beat + 1) * BeatFrames()) Frame();
        }
        Feed().SetKey(Key::Up, false);
        Await(
            [&run] {
                for (const std::string& text : Sight::Texts()) {
                    if (text.starts_with("You ")) run.Ending = text;
                }
                return !run.Ending.empty();
            },
            10);
        return run;
    }

private:
    long BeatFrames() const { return std::lround(Beat * _fps); }

    void Frame() {
        RunFrames(1, 1.0 / _fps);
        ++_frames;
    }

    bool Await(const std::function<bool()>& condition, double seconds) {
        for (long frames = 0; !condition(); ++frames) {
            if (frames > seconds * _fps) return false;
            Frame();
        }
        return true;
    }

    /// A fall, a crash or the end of the run slows the game down, on frames.
    static bool IsOver() {
        const auto shows = [](const char* name) {
            const Ref<SceneObject> panel = SceneObject::FindByName(name);
            return panel && panel->IsActive();
        };
        return Time::Scale() != 1 || shows("LosePanel") || shows("WinPanel");
    }

    int _fps = 60;
    long _frames = 0;
};

TEST_F(FrameRateTest, TheSameKeysGiveTheSameRunAtEveryFrameRate) {
    for (const double steerSeconds : {0.6, 1.0, 1.4}) {
        const Run first = Play(30, steerSeconds);
        ASSERT_GT(first.Path.size(), 40u) << "the run ended before the bend";
        for (const int fps : {45, 60, 90}) {
            const Run run = Play(fps, steerSeconds);
            const std::string where = fmt::format("steering for {} s at {} fps", steerSeconds, fps);
            ASSERT_EQ(run.Path.size(), first.Path.size()) << where;
            for (size_t beat = 0; beat < run.Path.size(); ++beat) {
                ASSERT_LT(Distance(run.Path[beat], first.Path[beat]), 0.001f)
                    << where << ", after " << beat * Beat << " s";
            }
            EXPECT_EQ(run.Ending, first.Ending) << where;
        }
    }
}

}  // namespace
