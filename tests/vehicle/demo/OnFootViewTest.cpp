/*
 * Walks a character into the parked vehicles and the trees, and measures how near the camera comes
 * to their drawn triangles. WalkInto sets the walker down and holds the forward key; after each
 * frame NearestDrawn searches the object's meshes by way of ClosestOnTriangle. The smallest
 * distance of the walk must exceed that from the eye to a corner of the near plane. The walker and
 * the camera are shared by all walks, so each begins by placing the walker afresh.
 */
#include <fmt/core.h>

#include "engine/input/Input.h"
#include "engine/mesh/Mesh.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"
#include "vehicle/core/VehicleController.h"

namespace {

using namespace engine;
using Rudvane::VehicleController;

// Rules out the corners, then the edges, and what is left lies over the inside. The products va,
// vb and vc weigh the three corners. For a = (0,0,0), b = (1,0,0), c = (0,1,0) and the point
// (0.25, 0.25, 1) they are 0.5, 0.25 and 0.25, which gives (0.25, 0.25, 0).
Vector3 ClosestOnTriangle(Vector3 point, Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 ab = b - a, ac = c - a, ap = point - a;
    const float d1 = Dot(ab, ap), d2 = Dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const Vector3 bp = point - b;
    const float d3 = Dot(ab, bp), d4 = Dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    // A vc of zero or less puts the point beyond edge ab, and d1 / (d1 - d3) is how far along that
    // edge it lies, from 0 at a to 1 at b.
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const Vector3 cp = point - c;
    const float d5 = Dot(ab, cp), d6 = Dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    // Here d4 - d3 is measured along bc from b and d5 - d6 from c, so their sum is the squared
    // length of that edge.
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return b + (c - b) * ((d4 - d3) / (d4 - d3 + d5 - d6));
    return a + ab * (vb / (va + vb + vc)) + ac * (vc / (va + vb + vc));
}

/// How near the point comes to any triangle drawn of the object and its children, and which one.
std::pair<float, std::string> NearestDrawn(const SceneObject& thing, Vector3 point) {
    std::pair<float, std::string> nearest{Infinity, ""};
    for (const Ref<MeshRenderer>& renderer : thing.FindAllInChildren<MeshRenderer>()) {
        // No triangle can be nearer than the box around its mesh, so a box further off than the
        // best so far is passed over.
        if (!renderer->SharedMesh() || (renderer->WorldBounds().ClosestPoint(point) - point).Length() > nearest.first) {
            continue;
        }
        const auto& vertices = renderer->SharedMesh()->Vertices();
        const auto& indices = renderer->SharedMesh()->Indices();
        const Transform& place = renderer->GetTransform();
        // Moving the one point into the mesh's space saves moving all the vertices; the distance
        // is still taken in the world, so that parts of different scale compare.
        const Vector3 local = place.InverseTransformPoint(point);
        for (std::size_t index = 0; index + 2 < indices.size(); index += 3) {
            const Vector3 closest = place.TransformPoint(ClosestOnTriangle(
                local, vertices[indices[index]], vertices[indices[index + 1]], vertices[indices[index + 2]]));
            if (const float distance = (closest - point).Length(); distance < nearest.first) {
                nearest = {distance, renderer->GetSceneObject().Name()};
            }
        }
    }
    return nearest;
}

class OnFootViewTest : public test::EngineTest {
protected:
    /// Walks from `from` straight at `target` for a while, and fails wherever the near plane would cut into what is
    /// drawn of `thing`, which would show it from the inside.
    void WalkInto(const SceneObject& thing, Vector3 from, Vector3 target) {
        // Looks from 20 m above to 20 m below, and for the road layer alone, so that the walker is
        // not set down on a roof or a treetop.
        const auto ground = Physics::Raycast(from + Vector3::Up * 20, Vector3::Down, 40, {Ground});
        ASSERT_TRUE(ground) << thing.Name();
        _walker->GetTransform().SetPose(ground->Point + Vector3::Up * 0.9f,
                                        Quaternion::LookRotation((target - from).WithY(0)));
        RunFrames(2);
        Service<Input>().Feed().SetKey(Key::W, true);
        float nearest = Infinity;
        std::string part;
        for (int frame = 0; frame < 100; ++frame) {
            RunFrames();
            const Camera& eye = *Camera::Main();
            const Vector3 at = eye.GetTransform().Position();
            // Checked in every frame, as the nearest moment may come while sliding past and not at
            // the end.
            const auto [distance, name] = NearestDrawn(thing, at);
            if (distance < nearest) std::tie(nearest, part) = std::tie(distance, name);
        }
        Service<Input>().Feed().SetKey(Key::W, false);
        // The corners are the furthest points of the near plane, so beyond their distance nothing
        // is cut, whichever way the camera looks.
        EXPECT_GT(nearest, NearPlaneReach())
            << thing.Name() << "'s " << part << fmt::format(", walked into from ({:.1f}, {:.1f})", from.x, from.z);
    }

    /// How far the corners of the near plane lie from the eye.
    static float NearPlaneReach() {
        const Camera& eye = *Camera::Main();
        return (eye.ViewportRay({0, 0}).Origin - eye.GetTransform().Position()).Length();
    }

    Ref<SceneObject> _walker;
    LayerMask Ground = LayerMask::Only(*Layers::Find("Road"));
};

TEST_F(OnFootViewTest, WalkingIntoWhatStandsInThePlaygroundNeverShowsItFromInside) {
    Spawn("template: demo/grounds");
    _walker = Spawn("{template: demo/character, position: [-9, 0.9, 0.3]}");
    Service<Screen>().SetSize(2520, 1080);  // the widest screen has the widest near plane
    // Also gives the driven cars time to get going, or the speed check below would take them for
    // parked ones.
    RunSeconds(1);

    int standing = 0;
    for (const Ref<VehicleController>& vehicle : FindAllInScene<VehicleController>()) {
        if (vehicle->CurrentSpeed() > 0.5f) continue;  // a moving car is the driver's to dodge
        ++standing;
        const Vector3 centre = vehicle->GetTransform().Position();
        for (int heading = 0; heading < 360; heading += 45) {
            // Starts 6 m out in eight directions; the aim is off the middle by a tenth of that,
            // 0.6 m.
            const Vector3 away = Quaternion::AngleAxis(heading, Vector3::Up) * Vector3::Forward * 6;
            // Aimed a little past the middle, so that the walker slides along the side.
            WalkInto(vehicle->GetSceneObject(), centre + away, centre + Cross(away, Vector3::Up) * 0.1f);
        }
    }
    // Without this count the test would pass with no vehicle walked into at all.
    EXPECT_EQ(standing, 5) << "the pickup, its trailer, the sports car, the motorcycle and the chaser";
    for (const Ref<Transform>& tree : Named("Trees")->GetTransform().Children()) {
        const Vector3 trunk = tree->Position();
        // Starts 6 m from the trunk on the side of the origin, and walks outward at it.
        WalkInto(tree->GetSceneObject(), trunk - trunk.WithY(0).Normalized() * 6, trunk);
    }
}

}  // namespace
