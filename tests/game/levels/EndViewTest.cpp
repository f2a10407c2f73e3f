#include <gmock/gmock.h>

#include <functional>
#include <numeric>
#include <optional>
#include <span>
#include <tuple>

#include "engine/content/Content.h"
#include "engine/core/Phase.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sightline.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Sight.h"
#include "foundation/events/EventController.h"
#include "game/levels/GameInfo.h"
#include "playtest/driving/Autopilot.h"
#include "support/DrawnScenery.h"
#include "support/InterfaceTest.h"

namespace {

using namespace engine;
using helpful::DefaultEventMessage;
using helpful::EventController;

/// What the player sees of their vehicle once a run has ended.
class EndView : public test::InterfaceTest {
protected:
    static constexpr float LowScenery = 1.5f;  // m
    static constexpr float TopDepth = 0.1f;    // m below the top of its box

    void StartUp() {
        Scenes::Load("Startup");
        ASSERT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Menu"; }));
    }

    /// Runs frames at the frame rate of the test until the condition holds, and says whether it did in time.
    bool Play(const std::function<bool()>& condition, double seconds) {
        for (double played = 0; played < seconds; played += _frameSeconds) {
            if (condition()) return true;
            RunFrames(1, _frameSeconds);
        }
        return condition();
    }

    /// The box that the corners of the vehicle's meshes span on screen, in pixels.
    static Rect VehicleOnScreen(const SceneObject& vehicle) {
        const Camera& camera = *Camera::Main();
        const Bounds bounds = *MeshRenderer::WorldBoundsBelow(vehicle);
        Vector2 least(Infinity, Infinity);
        Vector2 most(-Infinity, -Infinity);
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
            const Vector3 seen = camera.WorldToScreen(bounds.Center + Scale(bounds.Extents, sign));
            EXPECT_GT(seen.z, 0);
            least = Min(least, seen.XY());
            most = Max(most, seen.XY());
        }
        return Rect::FromMinMax(least, most);
    }

    /// What is drawn between the camera and the vehicle, and across the free strip of screen on the `right` of `frame`
    /// (else on its left) up to the vehicle's depth, each as the object that draws it; the vehicle and whatever moves
    /// are left out, as is what the camera's cut leaves out of the picture. In the strip, the ground that the vehicle
    /// stands on, kerbs and barriers rise no higher than `LowScenery` above its foot, and ground facing up no higher
    /// than its top; posts, pillars, parasols, decks and gates rise higher.
    static std::vector<std::string> Obstructions(const SceneObject& vehicle, const Rect& frame, bool right) {
        const Camera& camera = *Camera::Main();
        const Bounds bounds = *MeshRenderer::WorldBoundsBelow(vehicle);
        const Vector3 eye = camera.GetTransform().Position();
        const Vector3 ahead = camera.GetTransform().Forward();
        // The lines, each from its start to its end, and what it may look past.
        std::vector<std::tuple<Vector3, Vector3, SightFilter>> lines;
        const SightFilter cut = [&camera](const DrawnHit& hit) { return IsCutAway(camera, hit); };
        // Its top, in the middle and towards its corners: lower down, a line may meet the ground that it lies on.
        // A corner of the upright box that the middle does not see lies in a pillar beside the vehicle, not on it.
        std::vector<std::pair<Vector3, Vector3>> onTop;
        const Vector3 middle(bounds.Center.x, bounds.Max().y - TopDepth, bounds.Center.z);
        for (int point = 0; point < 5; ++point) {
            const Vector3 sign(point & 1 ? 0.6f : -0.6f, 0, point & 2 ? 0.6f : -0.6f);
            const Vector3 seen = middle + (point < 4 ? Scale(bounds.Extents, sign) : Vector3::Zero);
            lines.emplace_back(eye, seen, cut);
            if (point < 4) onTop.emplace_back(middle, seen);
        }
        const Rect area = camera.PixelArea();
        const float from = right ? frame.Max().x : area.x;
        const float to = right ? area.Max().x : frame.x;
        const float depth = Dot(bounds.Center - eye, ahead);
        const SightFilter low = test::LowSceneryOf(bounds, LowScenery);
        const SightFilter ground = [&](const DrawnHit& hit) { return low(hit) || cut(hit); };
        for (int column = 0; column < 7; ++column) {
            for (int row = 0; row < 9; ++row) {
                const Ray ray = camera.ScreenRay(
                    {Lerp(from, to, (0.5f + column) / 7), Lerp(area.y, area.Max().y, (0.5f + row) / 9)});
                const float length = (depth - Dot(ray.Origin - eye, ahead)) / Dot(ray.Direction, ahead);
                lines.emplace_back(ray.Origin, ray.PointAt(length), ground);
            }
        }
        // All the lines lie in this box: what is drawn there is gathered once for them.
        Bounds region = bounds;
        for (const auto& [start, end, lookPast] : lines) {
            region.Encapsulate(start);
            region.Encapsulate(end);
        }
        const DrawnIn drawn = test::DrawnSceneryIn(region, vehicle);
        const auto meets = [&](Vector3 start, Vector3 end, const SightFilter& lookPast) {
            return drawn.FirstAlong({start, (end - start).Normalized()}, Distance(start, end), lookPast);
        };
        std::vector<std::string> found;
        for (size_t index = 0; index < lines.size(); ++index) {
            const auto& [start, end, lookPast] = lines[index];
            if (index < onTop.size() && meets(onTop[index].first, onTop[index].second, {})) continue;
            if (const auto hit = meets(start, end, lookPast)) {
                found.push_back(fmt::format("{} {:.1f} m off, {:.1f} m above the vehicle's foot, facing {:.1f} up",
                                            hit->By->GetSceneObject().Name(), hit->Distance,
                                            hit->Point.y - bounds.Min().y, hit->Normal.y));
            }
        }
        return found;
    }

    /// Watches the vehicle beside `panel` for some seconds from the first frame that draws it.
    void WatchBeside(const SceneObject& panel, const std::string& where) {
        const RectTransform& panelFrame =
            *panel.GetTransform().FindChild("Frame")->GetSceneObject().Find<RectTransform>();
        const SceneObject& player = *SceneObject::FindByTag("Player");
        const Rect screen = Service<Screen>().Area();
        // The vehicle may still slide on, and the camera follow it or go round to a clear place: at every frame the
        // vehicle shows wholly in the same strip beside the panel, and nothing drawn comes between them or across it.
        std::optional<bool> right;
        for (double shownFor = 0; shownFor < 4; shownFor += _frameSeconds) {
            const Rect frame = panelFrame.ScreenBounds();
            const std::string when = fmt::format("{}, {:.2f} s into the panel", where, shownFor);
            const Rect vehicle = VehicleOnScreen(player);
            const bool onRight = vehicle.Center().x > frame.Center().x;
            if (!right) right = onRight;
            EXPECT_EQ(onRight, *right) << when;
            EXPECT_FALSE(vehicle.Overlaps(frame)) << when;
            EXPECT_EQ(vehicle.Intersection(screen), vehicle) << when;
            const std::vector<std::string> found = Obstructions(player, frame, *right);
            EXPECT_THAT(found, testing::IsEmpty()) << when;
            if (!found.empty() || vehicle.Overlaps(frame) || onRight != *right) break;
            RunFrames(1, _frameSeconds);
        }
    }

    double _frameSeconds = FrameSeconds;
    Lifeline _watching;  ///< of what the test watches the frames for
};

class EndViewTest : public EndView, public testing::WithParamInterface<std::tuple<int, int, int>> {
public:
    // The ways a run ends.
    void Finish();
    void Fail();
    void Beaten();
    void Fall();
    void Cross();
    void RideOff();

protected:
    double _steer = 0;  ///< s of right steer, from 6.8 s after the throttle opens, on the way to a fall
};

// How a run ends, and the panel that shows then.
struct Ending {
    std::string Scene;
    int Level = 0;  ///< level 1 is driven by car, level 6 by motorcycle
    void (EndViewTest::*End)();
    std::string Panel;
    double Steer = 0;  ///< s, as `EndViewTest::_steer`
};

void EndViewTest::Finish() {
    EventController::Invoke(DefaultEventMessage::OnGameFinish);
}

void EndViewTest::Fail() {
    EventController::Invoke(DefaultEventMessage::OnPlayerLose, false);
}

// Lost to a rival, or stopped.
void EndViewTest::Beaten() {
    EventController::Invoke(DefaultEventMessage::OnPlayerLose, true);
}

// Full throttle, no steering: the rider goes over the barrier of the second bend, and the camera that watches him
// fall stays with him while the motorcycle slides on, out of its sight. Steered right for a moment from 6.8 s, the
// motorcycle leaves the road and slides on fast along the foot of the raised road, where the vehicle camera frames it.
void EndViewTest::Fall() {
    constexpr double SteerAt = 6.8;  // s after the throttle opens
    Feed().SetKey(Key::Up, true);
    const Ref<SceneObject> lost = Named("LosePanel");
    double ridden = 0;
    EXPECT_TRUE(Play(
        [&] {
            Feed().SetKey(Key::Right, ridden >= SteerAt && ridden < SteerAt + _steer);
            ridden += _frameSeconds;
            return lost->IsActive();
        },
        60));
    Feed().SetKey(Key::Up, false);
    Feed().SetKey(Key::Right, false);
}

// Driven on through the finish gate; an advert may come first.
void EndViewTest::Cross() {
    Service<playtest::Autopilot>().SetEngaged(true);
    EXPECT_TRUE(Play(
        [won = Named("WinPanel")] {
            return won->IsActive() || Sight::FindByName("CloseAdvert").State == Reach::Reachable;
        },
        90));
    Service<playtest::Autopilot>().SetEngaged(false);
}

// Driven on past the checkpoint, then left to itself when the run is lost: the motorcycle runs off the road at the
// next bend and on along the foot of the raised road, under the edge of its deck, where the rider comes off.
void EndViewTest::RideOff() {
    Service<playtest::Autopilot>().SetEngaged(true);
    RunSeconds(18, _frameSeconds);
    Service<playtest::Autopilot>().SetEngaged(false);
    Fail();
}

constexpr int Car = 0;
constexpr int Motorcycle = 5;
const Ending Endings[] = {
    {"Level", Car, &EndViewTest::Finish, "WinPanel"},        {"Level", Car, &EndViewTest::Fail, "LosePanel"},
    {"Level", Car, &EndViewTest::Cross, "WinPanel"},         {"Level", Motorcycle, &EndViewTest::Cross, "WinPanel"},
    {"Level", Motorcycle, &EndViewTest::Finish, "WinPanel"}, {"Level", Motorcycle, &EndViewTest::Fail, "LosePanel"},
    {"Level", Motorcycle, &EndViewTest::Fall, "LosePanel"},  {"Level", Motorcycle, &EndViewTest::RideOff, "LosePanel"},
    {"Race", Car, &EndViewTest::Finish, "WinPanel"},         {"Race", Car, &EndViewTest::Beaten, "LosePanel"},
    {"Race", Car, &EndViewTest::Fail, "LosePanel"},          {"Endless", Car, &EndViewTest::Beaten, "EndPanel"},
    {"Endless", Car, &EndViewTest::Fail, "EndPanel"},
};
// Level 6 at full throttle, steered right at 6.8 s for a while. They follow the endings above in the names, as
// "Ending13_800x480_30fps" for 1.5 s.
const Ending SteeredFalls[] = {
    {"Level", Motorcycle, &EndViewTest::Fall, "LosePanel", 1.5},
    {"Level", Motorcycle, &EndViewTest::Fall, "LosePanel", 0.6},
    {"Level", Motorcycle, &EndViewTest::Fall, "LosePanel", 1.0},
};
constexpr int EndingCount = int(std::size(Endings)) + int(std::size(SteeredFalls));

const Ending& EndingAt(int index) {
    constexpr int Unsteered = int(std::size(Endings));
    return index < Unsteered ? Endings[index] : SteeredFalls[index - Unsteered];
}

constexpr std::pair<int, int> Sizes[] = {{800, 480}, {1280, 720}, {2520, 1080}, {3840, 2160}};

// Each end panel covers the middle of the screen, where the cameras put the vehicle: the vehicle camera after the
// player's own failure, the director after a finish, a rival's win or the stop button. Each ending runs on an engine
// of its own: what an earlier run saved, as the count of losses, would change the panel and so the camera's place.
TEST_P(EndViewTest, TheVehicleShowsWhollyAndClearOfTheSceneryBesideTheEndPanel) {
    const auto [endingIndex, sizeIndex, fps] = GetParam();
    const Ending& ending = EndingAt(endingIndex);
    const auto [width, height] = Sizes[sizeIndex];
    _frameSeconds = 1.0 / fps;
    _steer = ending.Steer;
    StartUp();
    Service<Screen>().SetSize(width, height);
    const std::string where =
        fmt::format("{} {} {} at {}x{}, {} fps{}", ending.Scene, ending.Level, ending.Panel, width, height, fps,
                    ending.Steer > 0 ? fmt::format(", steered for {} s", ending.Steer) : "");
    Content::Load<Tavrolin::Scripts::DataAssets::GameInfo>("levels/game_info")->SelectLevel(ending.Level);
    Scenes::Load(ending.Scene);
    RunSeconds(9, _frameSeconds);
    // The panel may come after an advert, and after a delay; it is looked at from the first frame that draws it.
    const Ref<SceneObject> shown = Named(ending.Panel);
    bool drawn = false;
    OnPhase(Phase::Drawing).Add({_watching, [&] { drawn = shown->IsActive(); }});
    (this->*ending.End)();
    ASSERT_TRUE(Play(
        [&] {
            if (Sight::FindByName("CloseAdvert").State == Reach::Reachable) Tap("CloseAdvert");
            return drawn;
        },
        4))
        << where;
    WatchBeside(*shown, where);
    // The lost race's panel lists the order, which the leaderboard would repeat; the won one does not.
    if (ending.Scene == "Race") {
        EXPECT_EQ(Named("Leaderboard")->IsActive(), ending.Panel == "WinPanel") << where;
    }
}

/// As "Ending6_800x480_30fps".
std::string NameOf(const testing::TestParamInfo<std::tuple<int, int, int>>& info) {
    const auto [endingIndex, sizeIndex, fps] = info.param;
    return fmt::format("Ending{}_{}x{}_{}fps", endingIndex, Sizes[sizeIndex].first, Sizes[sizeIndex].second, fps);
}

INSTANTIATE_TEST_SUITE_P(EveryEndingSizeAndFrameRate, EndViewTest,
                         testing::Combine(testing::Range(0, EndingCount), testing::Range(0, int(std::size(Sizes))),
                                          testing::Values(30, 45, 60, 90)),
                         NameOf);

class FallViewTest : public EndView, public testing::WithParamInterface<std::tuple<int, int>> {};

/// A turn held for a moment at full throttle, on a level where the barriers keep the motorcycle on the road and the
/// rider would not come off before the run is lost.
struct Turn {
    int Level = 0;
    double At = 0;   ///< s after the throttle is opened
    double For = 0;  ///< s; none without
    Key Toward = Key::Right;
};

// On level 6 (ID 5) he turns into the outside barrier of the right-hand bend at 276 m and comes off against it, at
// every rate within a tenth of a second of the same time, also when the turn begins 0.2 s earlier or later, or is held
// for 0.5 to 1 s. On level 86 (ID 85) he turns right on the straight before its open edge and comes off 16.2 s in, at
// every rate within 0.04 s, also when the turn begins 0.2 s earlier or 0.15 s later, or is held for 0.5 to 1 s. A turn
// later, over the open edge, is no ride for this: below the edge the motorcycle meets the columns that hold the road
// up, and the run is lost as it comes down off the road, before any blow throws him.
const Turn Turns[] = {{5, 10, 0.6, Key::Left}, {85, 14.7, 0.6, Key::Right}};

// Full throttle on the motorcycle's levels, without steering or with a turn held for a moment: the rider comes off
// against a barrier, a bank or a sign, or over the edge. From the moment the camera that watches him takes over until
// the lose panel shows, he is on screen, and nothing drawn stands between him and the camera or across the picture: no
// chevron sign, post or parasol, and no barrier that hides him where he lies.
TEST_P(FallViewTest, TheFallingRiderShowsClearOfTheScenery) {
    const auto [level, fps] = GetParam();
    _frameSeconds = 1.0 / fps;
    StartUp();
    const std::string where = fmt::format("level ID {} at {} fps", level, fps);
    Content::Load<Tavrolin::Scripts::DataAssets::GameInfo>("levels/game_info")->SelectLevel(level);
    Scenes::Load("Level");
    RunSeconds(9, _frameSeconds);
    const Ref<SceneObject> watching = Named("RagdollCamera");
    const Ref<SceneObject> lost = Named("LosePanel");
    Turn turn;
    for (const Turn& listed : Turns)
        if (listed.Level == level) turn = listed;
    Feed().SetKey(Key::Up, true);
    // He comes off before the run is lost: once it is, the end camera shows the motorcycle, not him.
    double ridden = 0;
    ASSERT_TRUE(Play(
        [&] {
            Feed().SetKey(turn.Toward, ridden >= turn.At && ridden < turn.At + turn.For);
            ridden += _frameSeconds;
            return watching->IsActive() || lost->IsActive();
        },
        60))
        << where;
    ASSERT_FALSE(lost->IsActive()) << where << ": the run was lost before he came off";
    Feed().SetKey(Key::Up, false);
    Feed().SetKey(turn.Toward, false);
    const SceneObject& rider = watching->GetTransform().Parent()->FindChild("Pelvis")->GetSceneObject();
    const Rect area = Camera::Main()->PixelArea();
    int checked = 0;
    for (int frames = 0; frames < 8 / _frameSeconds; ++frames) {
        RunFrames(1, _frameSeconds);
        if (!watching->IsActive() || lost->IsActive()) break;
        // The director may still be easing over to it in the first frames.
        if (frames * _frameSeconds < 0.5) continue;
        const std::string when = fmt::format("{}, {:.2f} s into the fall", where, frames * _frameSeconds);
        const Rect seen = VehicleOnScreen(rider);
        EXPECT_TRUE(area.Contains(seen.Center())) << when;
        const std::vector<std::string> found = Obstructions(rider, Rect{area.x, area.y, 0, area.height}, true);
        EXPECT_THAT(found, testing::IsEmpty()) << when;
        ++checked;
        if (!found.empty()) break;
    }
    EXPECT_GT(checked, 0) << where << ": no frame of his fall was looked at";
}

// The level IDs where he comes off at full throttle before the run is lost (on 5 and 85 after a turn, above), against
// a barrier or a sign, in the sand, over the edge or into a lake, whose bed lies nearer its drawn surface than he is
// long (10), or where he is thrown so that the camera that watches him goes round to his far side (55). On the other
// motorcycle levels the run is lost first, as he leaves the road, and the end camera shows the motorcycle.
INSTANTIATE_TEST_SUITE_P(MotorcycleLevelsAndFrameRates, FallViewTest,
                         testing::Combine(testing::Values(5, 10, 40, 55, 65, 75, 85), testing::Values(30, 45, 60, 90)));

/// An ending on a shipped level, by its ID: driven on to the finish by the autopilot, or held at full throttle without
/// steering until the run ends, against a barrier, off the road or over the edge.
struct LevelEnding {
    int Level = 0;
    bool FlatOut = false;
};

// Each theme, bridges, tunnels, banked bowls, jumps and levels without walls, by car and by motorcycle.
constexpr int DrivenLevels[] = {1, 2, 4, 7, 8, 9, 10, 11, 15, 19, 20, 34, 45, 54, 60, 80, 100};
// Also where no place round the vehicle is clear, and the picture leaves out what comes in front of it: in a tunnel
// (54), under a raised road's deck (17) and among the columns that hold it up (45, 46), at the foot of a steep bank
// that the motorcycle slides on along (20), behind the lip of a bank (23) and under a pine (77).
constexpr int CrashedLevels[] = {1, 2, 4, 7, 8, 9, 10, 11, 15, 17, 19, 20, 23, 34, 45, 46, 54, 60, 77, 80, 100};

std::vector<LevelEnding> EndingsOn(std::span<const int> driven, std::span<const int> crashed) {
    std::vector<LevelEnding> endings;
    for (const int level : driven) endings.push_back({level, false});
    for (const int level : crashed) endings.push_back({level, true});
    return endings;
}

class LevelEndViewTest : public EndView, public testing::WithParamInterface<std::tuple<LevelEnding, int>> {};

// Driven on to the finish by the autopilot, or held at full throttle without steering until the run ends, mostly
// against a barrier, off the road against a bank or a road face, or over the edge. Each size is played at one frame
// rate, a different one for each level, so that every level meets each size and the four rates meet each size.
TEST_P(LevelEndViewTest, TheVehicleShowsWhollyAndClearOfTheSceneryBesideTheEndPanel) {
    const auto [ending, sizeIndex] = GetParam();
    const auto [level, flatOut] = ending;
    const auto [width, height] = Sizes[sizeIndex];
    constexpr int Rates[] = {30, 45, 60, 90};
    const int fps = Rates[(sizeIndex + level) % 4];
    _frameSeconds = 1.0 / fps;
    StartUp();
    Service<Screen>().SetSize(width, height);
    const std::string where = fmt::format("level ID {} {} at {}x{}, {} fps", level,
                                          flatOut ? "at full throttle" : "driven to the finish", width, height, fps);
    Content::Load<Tavrolin::Scripts::DataAssets::GameInfo>("levels/game_info")->SelectLevel(level);
    Scenes::Load("Level");
    RunSeconds(9, _frameSeconds);
    const Ref<SceneObject> won = Named("WinPanel");
    const Ref<SceneObject> lost = Named("LosePanel");
    const SceneObject* shown = nullptr;
    OnPhase(Phase::Drawing).Add({_watching, [&] {
                                     if (!shown && won->IsActive()) shown = won.Get();
                                     if (!shown && lost->IsActive()) shown = lost.Get();
                                 }});
    if (flatOut)
        Feed().SetKey(Key::Up, true);
    else
        Service<playtest::Autopilot>().SetEngaged(true);
    // The panel may come after an advert, and after a delay; it is looked at from the first frame that draws it.
    ASSERT_TRUE(Play(
        [&] {
            if (Sight::FindByName("CloseAdvert").State == Reach::Reachable) Tap("CloseAdvert");
            return shown != nullptr;
        },
        240))
        << where;
    Feed().SetKey(Key::Up, false);
    Service<playtest::Autopilot>().SetEngaged(false);
    if (!flatOut) {
        EXPECT_EQ(shown, won.Get()) << where;
    }
    WatchBeside(*shown, where);
}

/// As "Level45_FlatOut_800x480".
std::string LevelNameOf(const testing::TestParamInfo<std::tuple<LevelEnding, int>>& info) {
    const auto [ending, sizeIndex] = info.param;
    return fmt::format("Level{}_{}_{}x{}", ending.Level, ending.FlatOut ? "FlatOut" : "Driven", Sizes[sizeIndex].first,
                       Sizes[sizeIndex].second);
}

INSTANTIATE_TEST_SUITE_P(ShippedLevelsBothEndingsAndEverySize, LevelEndViewTest,
                         testing::Combine(testing::ValuesIn(EndingsOn(DrivenLevels, CrashedLevels)),
                                          testing::Range(0, int(std::size(Sizes)))),
                         LevelNameOf);
/// Every shipped level's ID.
std::vector<int> EveryLevel() {
    constexpr int Levels = 100;
    std::vector<int> levels(Levels);
    std::iota(levels.begin(), levels.end(), 0);
    return levels;
}

// Every shipped level at full throttle, to measure how often the end view still shows scenery, and where: it takes
// some minutes on every core. On level ID 86 the car meets the rotating bar in the tunnel, which leaves its engine at
// a twelfth of its health and so its throttle: it creeps back into the bar, which sweeps it back some 18 m, again and
// again, never still for long enough to count as stuck, and the run does not end in the four minutes that the test
// waits. Run with --gtest_also_run_disabled_tests.
INSTANTIATE_TEST_SUITE_P(DISABLED_EveryLevelCrashed, LevelEndViewTest,
                         testing::Combine(testing::ValuesIn(EndingsOn({}, EveryLevel())),
                                          testing::Range(0, int(std::size(Sizes)))),
                         LevelNameOf);

}  // namespace
