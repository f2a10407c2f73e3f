#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "engine/feedback/TimeScaleManager.h"
#include "engine/input/Input.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/road/Road.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"
#include "vehicle/adaptations/BikeController.h"
#include "vehicle/core/CarController.h"

namespace {

using namespace engine;

/// A box of the drawn gate, in the model's metres, on the right; the left one is its mirror.
struct Block {
    float Inside, Outside, HalfDepth, Top;
};
constexpr Block Pillar{8.55f, 9.85f, 0.6f, 8.4f};  ///< behind the barrier, where there is one
constexpr Block Foot{6, 10.2f, 1, 0.8f};           ///< beside the pillar; its inside stands on the road's edge
/// m that a hull sinks into the face of a wall in the one step that a hard hit takes to turn it: a car that struck the
/// foot at 20 degrees and 220 km/h went in so far
constexpr float Sinking = 0.4f;

/// A gate of a shipped level or track, and the side of the pillar that is struck.
struct Gate {
    const char* Scene;
    const char* Name;
    float Side;  ///< -1 the left pillar, 1 the right
};

struct Outcome {
    float Pillar = -Infinity;  ///< m that a corner of the hull went into the pillar, across the road
    float Foot = -Infinity;
    float Highest = -Infinity;  ///< m above the road, of the centre of mass
    float Beyond = Infinity;    ///< m of road left behind the vehicle past the gate when the run ended
    float Off = Infinity;       ///< m past the road's edge, of the centre of mass, then
    bool Crashed = false;       ///< a motorcycle's rider fell
};

/// The gates of the shipped levels and tracks, as built for play without the rules of a run. A vehicle starts at
/// speed 24 m before a gate, heading at an angle towards one of its pillars so that its centre would cross the road's
/// edge at the gate, and drives on at full throttle, without steering. The rivals of a race are left off its grid.
class GatesTest : public test::EngineTest {
protected:
    Outcome Drive(const Road& road, const Transform& frame, const std::string& vehicle, float side, float degrees,
                  double frameSeconds) {
        constexpr float Back = 24;  // m
        const float gate = road.DistanceAt(frame.Position());
        const RoadPoint start = road.PointAt(gate - Back);
        const float across = std::max(start.Width / 2 - Back * std::tan(degrees * Deg2Rad), 1 - start.Width / 2);
        const RoadPoint at = road.PointAt(gate);
        const Vector3 from = start.Beside(side * across);
        const Quaternion heading = Quaternion::LookRotation(at.Beside(side * at.Width / 2) - from, start.Up);
        const std::vector<Ref<Transform>> before = Scenes::Roots();
        const Ref<SceneObject> object = Spawn(fmt::format(
            "{{template: vehicles/{}, children: [{{template: vehicles/rig/controls, with: {{vehicle: ..}}}}]}}",
            vehicle));
        object->GetTransform().SetPose(from + start.Up * 0.05f, heading);
        const Ref<Rudvane::CarController> car = object->Find<Rudvane::CarController>();
        car->RB()->SetVelocity(heading * Vector3::Forward * 0.8f * car->Engine.SpeedLimit);
        car->RestoreVehicle();  // a motorcycle would take the sudden speed for a crash
        const Ref<MeshCollider> hull = object->GetTransform().FindChild("Hull")->GetSceneObject().Find<MeshCollider>();

        Service<Input>().Feed().SetKey(Key::Up, true);
        Outcome outcome;
        float along = gate - Back;
        for (double run = 0; run < 6 && along < gate + 15; run += frameSeconds) {
            RunFrames(1, frameSeconds);
            Service<TimeScaleManager>().Set(1);  // the slow motion that shows a fall
            const Vector3 centre = car->RB()->WorldCenterOfMass();
            along = road.DistanceAt(centre, along, 30);
            const RoadPoint point = road.PointAt(along);
            outcome.Highest = std::max(outcome.Highest, Dot(centre - point.Position, point.Up));
            outcome.Off = std::abs(Dot(centre - point.Position, point.Right)) - point.Width / 2;
            for (const Vector3 corner : hull->Triangulate()) {
                const Vector3 local = frame.InverseTransformPoint(corner);
                const auto into = [&](const Block& block, float& deepest) {
                    if (std::abs(local.z) < block.HalfDepth && local.y < block.Top && side * local.x < block.Outside)
                        deepest = std::max(deepest, (side * local.x - block.Inside) * frame.WorldScale().x);
                };
                into(Pillar, outcome.Pillar);
                into(Foot, outcome.Foot);
            }
            const Ref<Rudvane::BikeBase> bike = object->Find<Rudvane::BikeBase>();
            outcome.Crashed = outcome.Crashed || (bike && bike->InCrash());
        }
        outcome.Beyond = gate + 15 - along;
        Service<Input>().Feed().SetKey(Key::Up, false);
        // The vehicle, and all that came off it: a fallen rider, or a panel torn away, lies on where the next run
        // would meet it.
        for (const Ref<Transform>& root : Scenes::Roots()) {
            if (std::ranges::find(before, root) == before.end() && root->FindInChildren<RigidBody>(Inactive::Include))
                root->GetSceneObject().Destroy();
        }
        RunFrames();
        return outcome;
    }
};

// Against the barrier beside the start gate of level 6 and of the race grid, and on the open road at a checkpoint, a
// vehicle that meets a pillar glances off it back onto the road and drives on, as it does off a barrier: it neither
// passes into the pillar nor climbs it, nor is it held against the pillar's front.
TEST_F(GatesTest, AVehicleThatMeetsAPillarGlancesOffAndDrivesOn) {
    const Gate gates[] = {{"levels/006", "StartGate", 1},        {"levels/006", "Checkpoint", -1},
                          {"levels/006", "Checkpoint", 1},       {"levels/006", "Finish", -1},
                          {"race/tracks/city", "StartGate", -1}, {"race/tracks/coast", "StartGate", 1}};
    std::string scene;
    for (const Gate& one : gates) {
        if (scene != one.Scene) {
            Relaunch();  // what a level leaves behind slows the next one
            const bool race = std::string_view(one.Scene).starts_with("race/");
            Spawn(fmt::format("{{template: {}{}}}", one.Scene, race ? ", overrides: {Course: {remove: [Grid]}}" : ""));
            scene = one.Scene;
        }
        const Road& road = *FindInScene<Road>();
        const Transform& frame = *Named(one.Name)->GetTransform().FindChild("Frame");
        for (const char* vehicle : {"cars/supercar", "bikes/scrambler"}) {
            for (const float degrees : {3.0f, 10.0f, 20.0f}) {
                for (const double fps : {30.0, 45.0, 60.0, 90.0}) {
                    const Outcome outcome = Drive(road, frame, vehicle, one.Side, degrees, 1 / fps);
                    const std::string where = fmt::format("{}, {} {}, {}, {} degrees, {} fps", one.Scene, one.Name,
                                                          one.Side > 0 ? "right" : "left", vehicle, degrees, fps);
                    EXPECT_LT(outcome.Pillar, 0) << where;
                    EXPECT_LT(outcome.Foot, Sinking) << where;
                    EXPECT_LT(outcome.Highest, 1.3f) << where;
                    EXPECT_LE(outcome.Beyond, 0) << where;
                    EXPECT_LT(outcome.Off, 0) << where;
                    EXPECT_FALSE(outcome.Crashed) << where;
                    if (std::getenv("HAIRPIN_GATES_LOG"))
                        fmt::print("{}: pillar {:.2f} foot {:.2f} highest {:.2f} beyond {:.1f} off {:.1f}{}\n", where,
                                   outcome.Pillar, outcome.Foot, outcome.Highest, outcome.Beyond, outcome.Off,
                                   outcome.Crashed ? " crashed" : "");
                }
            }
        }
    }
}

}  // namespace
