#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/feedback/TimeScaleManager.h"
#include "engine/input/Input.h"
#include "engine/physics/Ragdoll.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/road/Road.h"
#include "support/EngineTest.h"
#include "vehicle/adaptations/BikeCharacter.h"
#include "vehicle/adaptations/BikeController.h"
#include "vehicle/core/CarController.h"
#include "vehicle/core/Wheel.h"

namespace {

using namespace engine;

constexpr float BarrierWidth = 0.5f;  // m beyond the edge of the road
constexpr float BarrierTop = 0.8f;    // m above the road, as drawn

/// A bend of a shipped level with a barrier on its outside.
struct Bend {
    size_t Segment = 0;
    float Start = 0;  ///< m along the road
    float End = 0;
    float Outside = 1;  ///< the side of the barrier: -1 left, 1 right
};

/// Where wreckage lies still, beside the barrier or within a motorcycle's length of its end.
struct Rest {
    float Centre = 0;  ///< m past the road's edge, of the centre of mass
    float Hub = 0;     ///< m past the road's edge, of the farther hub beside the barrier
    float Height = 0;  ///< m above the road, of the centre of mass
};

/// What a vehicle did while it ran along a barrier.
struct Outcome {
    float Highest = -Infinity;   ///< m above the road, of the lowest point of a wheel whose hub was over the barrier
    float Farthest = -Infinity;  ///< m past the road's edge, of the centre of mass
    float Last = 0;              ///< m past the road's edge, of the centre of mass, when it left the barrier's reach
    std::optional<struct Rest> Rest;  ///< where wreckage came to rest by the barrier
};

/// The shipped levels' bends, driven by keys: full throttle and the turn held away from the barrier that the vehicle
/// is heading into. Each level is built as it is shipped, its road and scenery and what stands on it, without the
/// rules of a run.
class BendsTest : public test::EngineTest {
protected:
    /// Those long enough to be hit at 15 degrees from the middle of the road.
    static std::vector<Bend> BendsOf(const Road& road) {
        std::vector<Bend> bends;
        const CentreLine& line = road.Line();
        for (float distance = 0; distance < line.Length(); distance += 1) {
            const size_t index = line.At(distance).Segment;
            const RoadSegment& segment = road.Segments[index];
            if (segment.Turn == 0 || segment.Gap || segment.Ramp != 0) continue;
            const float outside = segment.Turn > 0 ? -1.0f : 1.0f;
            if (!segment.Includes(segment.Barriers.value_or(road.Barriers), outside)) continue;
            if (bends.empty() || bends.back().Segment != index) bends.push_back({index, distance, distance, outside});
            bends.back().End = distance;
        }
        std::erase_if(bends, [](const Bend& bend) { return bend.End - bend.Start < 30; });
        return bends;
    }

    static bool HasBarrier(const Road& road, float distance, float side) {
        const RoadPoint point = road.PointAt(distance);
        const RoadSegment& segment = road.Segments[point.Segment];
        return !point.Gap && segment.Includes(segment.Barriers.value_or(road.Barriers), side);
    }

    /// Starts in the middle of the road, a third of the way into the bend, heading `degrees` towards its outside at
    /// the speed that full throttle reaches, and drives on at full throttle, steering away from the barrier, until it
    /// has left the barrier's reach. Wreckage is then left to come to rest.
    Outcome Drive(const Road& road, const Bend& bend, const std::string& vehicle, float degrees, double frameSeconds) {
        const float distance = Lerp(bend.Start, bend.End, 0.3f);
        const RoadPoint start = road.PointAt(distance);
        const Quaternion heading = Quaternion::AngleAxis(bend.Outside * degrees, start.Up) * start.Rotation();
        const Ref<SceneObject> object = Spawn(fmt::format(
            "{{template: vehicles/{}, children: [{{template: vehicles/rig/controls, with: {{vehicle: ..}}}}]}}",
            vehicle));
        object->GetTransform().SetPose(start.Position + start.Up * 0.05f, heading);
        const Ref<Rudvane::CarController> car = object->Find<Rudvane::CarController>();
        const Ref<Rudvane::BikeBase> bike = object->Find<Rudvane::BikeBase>();
        car->RB()->SetVelocity(heading * Vector3::Forward * 0.8f * car->Engine.SpeedLimit);
        car->RestoreVehicle();  // a motorcycle would take the sudden speed for a crash

        InputFeed& feed = Service<Input>().Feed();
        feed.SetKey(Key::Up, true);
        feed.SetKey(bend.Outside > 0 ? Key::Left : Key::Right, true);
        Outcome outcome;
        float along = distance;
        for (double run = 0; run < 3; run += frameSeconds) {
            RunFrames(1, frameSeconds);
            Service<TimeScaleManager>().Set(1);  // the slow motion that shows a fall
            const Vector3 centre = car->RB()->WorldCenterOfMass();
            along = road.DistanceAt(centre, along, 30);
            // Past the bend the vehicle may cross to the other side, or reach the end of the road.
            if (along > bend.End + 20 || !HasBarrier(road, along, bend.Outside)) break;
            const RoadPoint point = road.PointAt(along);
            const auto beyondEdge = [&](Vector3 place) {
                return Dot(place - point.Position, point.Right) * bend.Outside - point.Width / 2;
            };
            // A motorcycle that has crashed is wreckage, and may cartwheel along the barrier's face.
            const bool isDriven = !bike || !bike->InCrash();
            for (const Ref<Rudvane::Wheel>& wheel : isDriven ? car->Wheels : std::vector<Ref<Rudvane::Wheel>>{}) {
                const WheelCollider& collider = *wheel->WheelCollider();
                const Vector3 hub = collider.HubPosition();
                if (beyondEdge(hub) > 0)
                    outcome.Highest = std::max(outcome.Highest, Dot(hub - point.Position, point.Up) - collider.Radius);
            }
            outcome.Farthest = std::max(outcome.Farthest, beyondEdge(centre));
            outcome.Last = beyondEdge(centre);
        }
        if (bike && bike->InCrash()) outcome.Rest = RestPlace(road, bend, *car, along, frameSeconds);
        feed.SetKey(Key::Up, false);
        feed.SetKey(Key::Left, false);
        feed.SetKey(Key::Right, false);
        Destroy(object);
        RunFrames();
        ClearAwayTheRider();
        return outcome;
    }

    /// Runs on until the wreckage comes to rest, and measures where it lies if that is beside the barrier or within
    /// a motorcycle's length of its end. Wreckage that leaves the road where no barrier stands, on either side, is not
    /// followed: one that left over the inside edge fell under a raised road and came to rest below its far edge.
    std::optional<Rest> RestPlace(const Road& road, const Bend& bend, Rudvane::CarController& car, float along,
                                  double frameSeconds) {
        constexpr float Length = 2;  // m
        const auto isByABarrier = [&](float side) {
            return HasBarrier(road, along - Length, side) || HasBarrier(road, along, side) ||
                   HasBarrier(road, along + Length, side);
        };
        const auto isByTheBarrier = [&] { return isByABarrier(bend.Outside); };
        const auto hasLeftTheRoad = [&](Vector3 place) {
            const RoadPoint point = road.PointAt(along);
            const float across = Dot(place - point.Position, point.Right);
            return std::abs(across) > point.Width / 2 && !isByABarrier(across > 0 ? 1.0f : -1.0f);
        };
        const auto beyondEdge = [&](Vector3 place) {
            const RoadPoint point = road.PointAt(along);
            return Dot(place - point.Position, point.Right) * bend.Outside - point.Width / 2;
        };
        int still = 0;
        for (double run = 0; run < 15 && still < 30; run += frameSeconds) {
            RunFrames(1, frameSeconds);
            Service<TimeScaleManager>().Set(1);
            along = road.DistanceAt(car.RB()->WorldCenterOfMass(), along, 30);
            if (hasLeftTheRoad(car.RB()->WorldCenterOfMass())) return std::nullopt;
            const bool isStill = car.RB()->Velocity().Length() < 0.2f && car.RB()->AngularVelocity().Length() < 0.3f;
            still = isStill ? still + 1 : 0;
        }
        // Past either end of the road, the nearest point of it is its end.
        if (!isByTheBarrier() || along < 1 || along > road.Line().Length() - 1) return std::nullopt;
        const Vector3 centre = car.RB()->WorldCenterOfMass();
        // Past the barrier's end a hub may hang over the road's edge, in no barrier.
        float hubs = -Infinity;
        for (const Ref<Rudvane::Wheel>& wheel : car.Wheels) {
            const Vector3 hub = wheel->WheelCollider()->HubPosition();
            if (HasBarrier(road, road.DistanceAt(hub, along, Length), bend.Outside))
                hubs = std::max(hubs, beyondEdge(hub));
        }
        return Rest{beyondEdge(centre), hubs, Dot(centre - road.PointAt(along).Position, road.PointAt(along).Up)};
    }

    /// A rider who falls leaves his motorcycle, and lies on as a ragdoll where the next run may meet him, unless he is
    /// cleared away, as the game does when it brings the next vehicle.
    void ClearAwayTheRider() {
        using Tavrolin::Scripts::Game::BikeCharacter;
        if (const Ref<BikeCharacter> rider = FindInScene<BikeCharacter>(Inactive::Include))
            rider->GetSceneObject().Destroy();
        if (const Ref<Ragdoll> ragdoll = FindInScene<Ragdoll>(Inactive::Include)) ragdoll->GetSceneObject().Destroy();
        RunFrames();
    }
};

/// No wheel above the barrier's top, nothing far into it nor beyond it, and wreckage at rest on the road's side of it,
/// below its top, with no hub in its face.
void ExpectKeptOff(const Outcome& outcome, const std::string& where) {
    EXPECT_LT(outcome.Highest, BarrierTop) << where;
    EXPECT_LT(outcome.Farthest, BarrierWidth) << where;
    EXPECT_LT(outcome.Last, 0.1f) << where;
    if (!outcome.Rest) return;
    EXPECT_LT(outcome.Rest->Centre, 0) << where << ", at rest";
    EXPECT_LT(outcome.Rest->Hub, 0) << where << ", at rest";
    EXPECT_LT(outcome.Rest->Height, BarrierTop) << where << ", at rest";
}

/// HAIRPIN_ALL_BENDS=1 for every level, or =FIRST-LAST for some of them, so that the sweep can be shared out.
std::vector<int> LevelsToSweep(const char* setting) {
    int first = 1;
    int last = 101;
    if (std::sscanf(setting, "%d-%d", &first, &last) != 2) first = 1, last = 101;
    std::vector<int> levels;
    for (int level = std::max(first, 1); level <= std::min(last, 101); ++level) levels.push_back(level);
    return levels;
}

// With HAIRPIN_ALL_BENDS, every bend of the shipped levels and five vehicles, which takes an hour; otherwise the bends
// of the first motorcycle level and of a car level, by a car and a motorcycle.
TEST_F(BendsTest, NoVehicleClimbsOrCrossesTheOutsideBarrierOfABend) {
    const char* sweep = std::getenv("HAIRPIN_ALL_BENDS");
    const bool all = sweep != nullptr;
    const std::vector<int> levels = all ? LevelsToSweep(sweep) : std::vector<int>{6, 7};
    const std::vector<std::string> vehicles =
        all ? std::vector<std::string>{"cars/hatchback", "cars/offroader", "cars/supercar", "bikes/scrambler",
                                       "bikes/superbike"}
            : std::vector<std::string>{"cars/supercar", "bikes/scrambler"};
    int runs = 0;
    for (const int level : levels) {
        Relaunch();  // what a level leaves behind slows the next one
        const Ref<SceneObject> content =
            Spawn(fmt::format("{{template: levels/{:03}, remove: [Course, Checkpoint]}}", level));
        const Road& road = *content->Find<Road>();
        for (const Bend& bend : BendsOf(road)) {
            for (const std::string& vehicle : vehicles) {
                for (const float degrees : {15.0f, 35.0f, 60.0f}) {
                    for (const double fps : {30.0, 45.0, 60.0, 90.0}) {
                        const Outcome outcome = Drive(road, bend, vehicle, degrees, 1 / fps);
                        ++runs;
                        const std::string where = fmt::format("level {}, the bend at {:.0f} m, {}, {} degrees, {} fps",
                                                              level, bend.Start, vehicle, degrees, fps);
                        ExpectKeptOff(outcome, where);
                        if (std::getenv("HAIRPIN_BENDS_LOG"))
                            fmt::print("{}: highest {:.2f} farthest {:.2f} last {:.2f}{}\n", where, outcome.Highest,
                                       outcome.Farthest, outcome.Last,
                                       outcome.Rest ? fmt::format(" rest {:.2f} {:.2f} {:.2f}", outcome.Rest->Centre,
                                                                  outcome.Rest->Hub, outcome.Rest->Height)
                                                    : "");
                    }
                }
            }
        }
    }
    EXPECT_GT(runs, 0);
}

// Bends where a vehicle once rode the barrier or went over it, each at every rate, in CI too. On the first four a car
// tipped onto its side drove along the barrier's face on its lower wheels, the upper ones above its top. On the others
// a mend that pushed only level threw a car off a banked bend, one that let the barrier right a car rolled it over,
// and a crashed motorcycle sliding on its side caught the road's edge in a gap before the barrier's face. On the last
// two a crashed motorcycle lying at the barrier's foot was thrown up by the road's edge beneath the barrier's face.
// On level 49's climb at 150 m a supercar that struck the barrier was rolled by the blow, which turned it about the
// world's upright and not its own, and the face's friction dragged it up until a wheel stood over the top. On level
// 45's banked bend the same threw a motorcycle over the barrier, at one rate only. On the rest a crashed motorcycle
// came to rest against the barrier with a wheel hanging into it. On level 76 at 740 m a crashed motorcycle's wheel
// took a limb of its fallen rider for ground, and was thrown up along the barrier's face and over it. On the last two
// a crashed motorcycle came to rest on its side with its wheels towards the barrier, and a hub deep in its face.
TEST_F(BendsTest, TheBendsWhereAVehicleOnceRodeTheBarrier) {
    struct Case {
        int Level;
        int Start;  ///< m along the road, where the bend begins
        const char* Vehicle;
        float Degrees;
    };
    const Case cases[] = {
        {36, 367, "cars/supercar", 15},   {39, 344, "cars/hatchback", 15},  {43, 421, "cars/offroader", 15},
        {72, 210, "cars/offroader", 35},  {35, 140, "cars/supercar", 35},   {43, 318, "cars/hatchback", 15},
        {70, 200, "cars/offroader", 15},  {72, 447, "bikes/superbike", 35}, {38, 409, "bikes/superbike", 15},
        {71, 865, "bikes/superbike", 15}, {42, 499, "bikes/superbike", 15}, {75, 802, "bikes/superbike", 15},
        {49, 150, "cars/supercar", 35},   {45, 458, "bikes/scrambler", 35}, {2, 644, "bikes/scrambler", 35},
        {9, 621, "bikes/superbike", 35},  {23, 530, "bikes/scrambler", 35}, {31, 727, "bikes/scrambler", 35},
        {31, 727, "bikes/superbike", 35}, {49, 367, "bikes/scrambler", 35}, {70, 200, "bikes/scrambler", 60},
        {70, 368, "bikes/scrambler", 60}, {73, 556, "bikes/scrambler", 60}, {84, 860, "bikes/scrambler", 35},
        {94, 173, "bikes/superbike", 60}, {76, 740, "bikes/superbike", 35}, {68, 767, "bikes/superbike", 60},
        {48, 302, "bikes/superbike", 60}};
    for (const Case& one : cases) {
        Relaunch();
        const Ref<SceneObject> content =
            Spawn(fmt::format("{{template: levels/{:03}, remove: [Course, Checkpoint]}}", one.Level));
        const Road& road = *content->Find<Road>();
        const std::vector<Bend> bends = BendsOf(road);
        const auto bend = std::ranges::find_if(bends, [&](const Bend& b) { return std::lround(b.Start) == one.Start; });
        ASSERT_NE(bend, bends.end()) << "level " << one.Level << " has no bend at " << one.Start << " m";
        for (const double fps : {30.0, 45.0, 60.0, 90.0}) {
            const Outcome outcome = Drive(road, *bend, one.Vehicle, one.Degrees, 1 / fps);
            const std::string where = fmt::format("level {}, the bend at {} m, {}, {} degrees, {} fps", one.Level,
                                                  one.Start, one.Vehicle, one.Degrees, fps);
            ExpectKeptOff(outcome, where);
        }
    }
}

}  // namespace
