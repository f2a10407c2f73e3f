#include <fmt/core.h>

#include "engine/content/Content.h"
#include "engine/core/Stream.h"
#include "engine/input/Input.h"
#include "engine/input/NamedAxes.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sight.h"
#include "engine/ui/Text.h"
#include "foundation/events/EventController.h"
#include "foundation/saving/SaveController.h"
#include "game/levels/GameInfo.h"
#include "game/race/RaceController.h"
#include "game/race/Racer.h"
#include "support/InterfaceTest.h"
#include "vehicle/core/CarController.h"

namespace {

using namespace engine;

/// Level 6 as a player takes its first left bend wide: full throttle from "GO!", or held from before the level came in,
/// then a touch of steering to the right, into the outside barrier; by keys, by the on-screen buttons, or by the
/// throttle's button and the tilt of the device. Every key, finger and tilt comes on a moment that is a whole number of
/// frames at each rate and of physics steps, so that the fixed step leaves no room for the runs to differ.
class FrameRateTest : public test::InterfaceTest {
protected:
    static constexpr double Beat = 0.2;  ///< s: a whole number of frames at 30, 45, 60 and 90 fps, and of steps

    enum class Controls { Keys, Buttons, Tilt };
    static constexpr Vector3 Level{0, -1, 0};  ///< the device's tilt as it lies flat
    static constexpr Vector3 TiltedRight{0.3f, -0.9f, 0};

    struct Run {
        std::vector<Vector3> Path;  ///< the centre of mass on each beat, while the run lasts
        std::string Ending;         ///< what the lose panel says, if the run was lost
        double ReleasedAfter = -1;  ///< s of game time from the load of the level to the step that let the vehicle go
        double LostAfter = -1;      ///< s of game time from the load of the level to the loss, if the run was lost
    };

    /// With `throughCountdown` the throttle's key goes down on the beat that loads the level, and the countdown alone
    /// decides the step on which the vehicle goes.
    Run Play(int fps, double steerSeconds, Controls controls = Controls::Keys, bool throughCountdown = false) {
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
        while (_frames % BeatFrames() != 0) Frame();
        if (throughCountdown) Feed().SetKey(Key::Up, true);

        Run run;
        const auto released = [&run, loadedAt = Time::Now()] {
            const Ref<SceneObject> player = SceneObject::FindByTag("Player");
            const Ref<Rudvane::CarController> car = player ? player->Find<Rudvane::CarController>() : nullptr;
            if (run.ReleasedAfter < 0 && car && !car->RB()->IsKinematic())
                run.ReleasedAfter = Time::Now() - Time::Delta() - loadedAt;
        };
        Subscription release = Subscribe(Stream::PhysicsStep, {Owner::Application(), released});
        const auto lostAt = std::make_shared<double>(-1);
        const auto lost = [lostAt, loadedAt = Time::Now()](bool) {
            if (*lostAt < 0) *lostAt = Time::Now() - loadedAt;
        };
        helpful::EventController::AddListener<bool>(helpful::DefaultEventMessage::OnPlayerLose,
                                                    {Owner::Application(), lost});
        Scenes::Load("Level");
        EXPECT_TRUE(Await([] { return Sight::FindByText("GO!").State == Reach::Reachable; }, 20));
        while (_frames % BeatFrames() != 0) Frame();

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
        release.Cancel();
        throttle(false);
        Await(
            [&run] {
                for (const std::string& text : Sight::Texts()) {
                    if (text.starts_with("You ")) run.Ending = text;
                }
                return !run.Ending.empty();
            },
            10);
        run.LostAfter = *lostAt;
        return run;
    }

    void Compare(Controls controls, std::initializer_list<double> steerings, bool throughCountdown = false) {
        const char* by = controls == Controls::Keys ? "keys" : controls == Controls::Buttons ? "buttons" : "tilt";
        for (const double steerSeconds : steerings) {
            const Run first = Play(30, steerSeconds, controls, throughCountdown);
            ASSERT_GT(first.Path.size(), 40u) << "by " << by << ": the run ended before the bend";
            for (const int fps : {45, 60, 90}) {
                const Run run = Play(fps, steerSeconds, controls, throughCountdown);
                const std::string where = fmt::format("by {}, steering for {} s at {} fps", by, steerSeconds, fps);
                EXPECT_NEAR(run.ReleasedAfter, first.ReleasedAfter, 1e-5) << where;
                ASSERT_EQ(run.Path.size(), first.Path.size()) << where;
                for (size_t beat = 0; beat < run.Path.size(); ++beat) {
                    ASSERT_LT(Distance(run.Path[beat], first.Path[beat]), 0.001f)
                        << where << ", after " << beat * Beat << " s";
                }
                EXPECT_EQ(run.Ending, first.Ending) << where;
                EXPECT_NEAR(run.LostAfter, first.LostAfter, 1e-5) << where;
            }
        }
    }

    /// The named axes "Horizontal" and "Vertical" in each physics step, as the demo's key rig reads them: right and up
    /// held for a beat, then left alone for another.
    std::vector<Vector2> AxesInSteps(int fps) {
        Relaunch();
        _fps = fps;
        _frames = 0;
        const NamedAxes& axes = Service<NamedAxes>();
        std::vector<Vector2> steps;
        const auto read = [&] { steps.emplace_back(axes.Axis("Horizontal"), axes.Axis("Vertical")); };
        Subscription reading = Subscribe(Stream::PhysicsStep, {Owner::Application(), read});
        Feed().SetKey(Key::Right, true);
        Feed().SetKey(Key::Up, true);
        while (_frames < BeatFrames()) Frame();
        Feed().SetKey(Key::Right, false);
        Feed().SetKey(Key::Left, true);
        Feed().SetKey(Key::Up, false);
        while (_frames < 2 * BeatFrames()) Frame();
        reading.Cancel();
        return steps;
    }

    /// Where a vehicle of a race is on a beat, and how far it has come by the checkpoints.
    struct Standing {
        std::string Name;
        Vector3 Centre;  ///< of mass
        int Checkpoint = 0;
        float ToNext = 0;  ///< m to the next checkpoint
    };

    struct Race {
        std::vector<std::vector<Standing>> Beats;  ///< the player first, then each rival
        std::vector<std::string> Leaderboards;     ///< the order on each beat
        bool Touched = false;                      ///< the player's vehicle met a rival's
        std::string Ending;                        ///< the place and the order on the lose panel, or a win
    };

    /// The first track, with the throttle's key held from the beat that loads it to the end of the race.
    Race PlayRace(int fps) {
        Relaunch();
        _fps = fps;
        _frames = 0;
        Scenes::Load("Startup");
        EXPECT_TRUE(Await([] { return Scenes::ActiveName() == "Menu"; }, 10));
        while (_frames % BeatFrames() != 0) Frame();
        Feed().SetKey(Key::Up, true);
        Scenes::Load("Race");
        EXPECT_TRUE(Await([] { return static_cast<bool>(SceneObject::FindByTag("Player")); }, 1));
        while (_frames % BeatFrames() != 0) Frame();

        Race race;
        const Ref<Rudvane::CarController> car = SceneObject::FindByTag("Player")->Find<Rudvane::CarController>();
        const auto touched = std::make_shared<bool>(false);
        const auto touch = [touched](Rudvane::VehicleController&, const Collision& contact) {
            if (contact.OtherBody && contact.OtherBody->GetSceneObject().Tag() == "Rival") *touched = true;
        };
        car->CollisionAction.Add({Owner::Application(), touch});
        const long start = _frames;
        for (int beat = 0; beat < 500 && !IsOver(); ++beat) {
            race.Leaderboards.push_back(FindInScene<Multiplayer::RaceController>()->Order());
            std::vector<Standing>& standings = race.Beats.emplace_back();
            for (const char* tag : {"Player", "Rival"}) {
                for (const Ref<SceneObject>& vehicle : SceneObject::FindAllByTag(tag)) {
                    const Ref<Multiplayer::Racer> racer = vehicle->Find<Multiplayer::Racer>();
                    standings.push_back({vehicle->Name(), vehicle->Find<RigidBody>()->WorldCenterOfMass(),
                                         racer->CurrentCheckpointIndex, racer->DistanceToNextCheckpoint});
                }
            }
            while (_frames - start < (beat + 1) * BeatFrames()) Frame();
        }
        Feed().SetKey(Key::Up, false);
        race.Touched = *touched;
        Await([] { return Named("WinPanel")->IsActive() || Named("LosePanel")->IsActive(); }, 10);
        race.Ending = Named("WinPanel")->IsActive()
                          ? "won"
                          : On<Text>("LostPlace")->GetText() + "\n" + On<Text>("LostOrder")->GetText();
        return race;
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

// The countdown counts in physics steps from the frame that brought the level in, so the vehicle goes on the same step
// at every rate: the first one from "GO!", 7.5 s after the load, and not the one that ends there.
TEST_F(FrameRateTest, KeysHeldThroughTheCountdownGiveTheSameRunAtEveryFrameRate) {
    Compare(Controls::Keys, {1.0}, true);
    EXPECT_NEAR(Play(30, 1.0, Controls::Keys, true).ReleasedAfter, 7.5, 1e-5);
}

// The on-screen buttons, and the tilt of the device, reach the car in the physics steps as keys do.
TEST_F(FrameRateTest, TheSameTouchesAndTiltGiveTheSameRunAtEveryFrameRate) {
    Compare(Controls::Buttons, {1.0});
    Compare(Controls::Tilt, {1.0});
}

// Keys ramp a named axis in the physics steps, where the demo's key rig reads it, and not once a frame.
TEST_F(FrameRateTest, KeysRampTheNamedAxesAlikeAtEveryFrameRate) {
    const std::vector<Vector2> first = AxesInSteps(30);
    ASSERT_EQ(first.size(), 20u);
    EXPECT_GT(first.front().x, 0);
    EXPECT_LT(first.front().x, 1);
    for (const int fps : {45, 60, 90}) {
        const std::vector<Vector2> steps = AxesInSteps(fps);
        ASSERT_EQ(steps.size(), first.size()) << fps << " fps";
        for (size_t step = 0; step < steps.size(); ++step)
            EXPECT_LT(Distance(steps[step], first[step]), 1e-5f) << fps << " fps, step " << step;
    }
}

// Rivals, their contacts with the player, and the standings go by the physics steps, as the player does.
TEST_F(FrameRateTest, ARaceWithRivalsGoesAlikeAtEveryFrameRate) {
    const Race first = PlayRace(30);
    ASSERT_TRUE(first.Touched) << "the race ended before the player met a rival";
    ASSERT_EQ(first.Beats.front().size(), 6u);
    for (const int fps : {45, 60, 90}) {
        const Race race = PlayRace(fps);
        ASSERT_EQ(race.Beats.size(), first.Beats.size()) << fps << " fps";
        for (size_t beat = 0; beat < race.Beats.size(); ++beat) {
            ASSERT_EQ(race.Beats[beat].size(), first.Beats[beat].size())
                << fps << " fps, after " << beat * Beat << " s";
            for (size_t vehicle = 0; vehicle < race.Beats[beat].size(); ++vehicle) {
                const Standing& one = race.Beats[beat][vehicle];
                const Standing& other = first.Beats[beat][vehicle];
                const std::string where = fmt::format("{} at {} fps, after {} s", one.Name, fps, beat * Beat);
                ASSERT_LT(Distance(one.Centre, other.Centre), 0.001f) << where;
                ASSERT_EQ(one.Checkpoint, other.Checkpoint) << where;
                ASSERT_NEAR(one.ToNext, other.ToNext, 0.001f) << where;
            }
            ASSERT_EQ(race.Leaderboards[beat], first.Leaderboards[beat])
                << fps << " fps, after " << beat * Beat << " s";
        }
        EXPECT_EQ(race.Ending, first.Ending) << fps << " fps";
    }
}

}  // namespace
