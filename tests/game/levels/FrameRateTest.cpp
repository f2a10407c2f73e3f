#include <fmt/core.h>

#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sight.h"
#include "foundation/saving/SaveController.h"
#include "game/levels/GameInfo.h"
#include "support/InterfaceTest.h"
#include "vehicle/core/CarController.h"

namespace {

using namespace engine;

/// Level 6 as a player takes its first left bend wide: full throttle from "GO!", then a touch of steering to the
/// right, into the outside barrier; by keys, by the on-screen buttons, or by the throttle's button and the tilt of the
/// device. Every key, finger and tilt comes on a moment that is a whole number of frames at each rate and of physics
/// steps, so that the fixed step leaves no room for the runs to differ.
class FrameRateTest : public test::InterfaceTest {
protected:
    static constexpr double Beat = 0.2;  ///< s: a whole number of frames at 30, 45, 60 and 90 fps, and of steps

    enum class Controls { Keys, Buttons, Tilt };
    static constexpr Vector3 Level{0, -1, 0};  ///< the device's tilt as it lies flat
    static constexpr Vector3 TiltedRight{0.3f, -0.9f, 0};

    struct Run {
        std::vector<Vector3> Path;  ///< the centre of mass on each beat, while the run lasts
        std::string Ending;         ///< what the lose panel says, if the run was lost
    };

    Run Play(int fps, double steerSeconds, Controls controls = Controls::Keys) {
        Relaunch();  // a clock of its own, which starts at a beat
        _fps = fps;
        _frames = 0;
        const bool touch = controls != Controls::Keys;
        Service<Input>().SetTouchDevice(touch);
        if (controls == Controls::Tilt) Feed().SetTilt(Level);
        Scenes::Load("Startup");
        EXPECT_TRUE(Await([] { return Scenes::ActiveName() == "Menu"; }, 10));
        if (touch) helpful::SaveController::Save(helpful::GameValues::TouchLayout, controls == Controls::Tilt ? 1 : 0);
        Content::Load<Tavrolin::Scripts::DataAssets::GameInfo>("levels/game_info")->SelectLevel(5);
        Scenes::Load("Level");
        EXPECT_TRUE(Await([] { return Sight::FindByText("GO!").State == Reach::Reachable; }, 20));
        while (_frames % BeatFrames() != 0) Frame();

        Run run;
        const std::string layout = controls == Controls::Tilt ? "Tilt" : "Buttons";
        const auto finger = [&](int id, const char* control, bool down) {
            if (!down) return Feed().LiftFinger(id);
            const Transform& layer = *Named("TouchControls")->GetTransform().FindChild(layout);
            const Ref<Transform> button = layer.FindChild(control);
            Feed().SetFinger(id, button->GetSceneObject().Find<RectTransform>()->ScreenBounds().Center());
        };
        // What goes down, at 0 s, then at 6.8 s, and what lets go after the steering.
        const std::function<void(bool)> throttle = [&](bool down) {
            touch ? finger(1, "Throttle", down) : Feed().SetKey(Key::Up, down);
        };
        const std::function<void(bool)> steer = [&](bool down) {
            if (controls == Controls::Keys) return Feed().SetKey(Key::Right, down);
            if (controls == Controls::Buttons) return finger(2, "Right", down);
            Feed().SetTilt(down ? TiltedRight : Level);
        };
        const std::pair<double, std::pair<const std::function<void(bool)>*, bool>> changes[] = {
            {0, {&throttle, true}}, {6.8, {&steer, true}}, {6.8 + steerSeconds, {&steer, false}}};
        const long start = _frames;
        for (int beat = 0; beat < 90 && !IsOver(); ++beat) {
            for (const auto& [at, change] : changes) {
                if (std::lround(at / Beat) == beat) (*change.first)(change.second);
            }
            run.Path.push_back(
                SceneObject::FindByTag("Player")->Find<Rudvane::CarController>()->RB()->WorldCenterOfMass());
            while (_frames - start < (beat + 1) * BeatFrames()) Frame();
        }
        throttle(false);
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

    void Compare(Controls controls, std::initializer_list<double> steerings) {
        const char* by = controls == Controls::Keys ? "keys" : controls == Controls::Buttons ? "buttons" : "tilt";
        for (const double steerSeconds : steerings) {
            const Run first = Play(30, steerSeconds, controls);
            ASSERT_GT(first.Path.size(), 40u) << "by " << by << ": the run ended before the bend";
            for (const int fps : {45, 60, 90}) {
                const Run run = Play(fps, steerSeconds, controls);
                const std::string where = fmt::format("by {}, steering for {} s at {} fps", by, steerSeconds, fps);
                ASSERT_EQ(run.Path.size(), first.Path.size()) << where;
                for (size_t beat = 0; beat < run.Path.size(); ++beat) {
                    ASSERT_LT(Distance(run.Path[beat], first.Path[beat]), 0.001f)
                        << where << ", after " << beat * Beat << " s";
                }
                EXPECT_EQ(run.Ending, first.Ending) << where;
            }
        }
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
    Compare(Controls::Keys, {0.6, 1.0, 1.4});
}

// The on-screen buttons, and the tilt of the device, reach the car in the physics steps as keys do.
TEST_F(FrameRateTest, TheSameTouchesAndTiltGiveTheSameRunAtEveryFrameRate) {
    Compare(Controls::Buttons, {1.0});
    Compare(Controls::Tilt, {1.0});
}

}  // namespace
