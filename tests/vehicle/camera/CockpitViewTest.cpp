/*
 * Measures how much of the first-person picture lies above the windscreen and holds it to a sixth,
 * for eight cars and eight screen shapes. RoofShare projects the glass mesh through the follower's
 * camera, so its result counts once the first-person preset is on and the view has had time to
 * settle. The test changes the preset and the shared Screen service, and puts both back before it
 * removes the car and spawns the next.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/mesh/Mesh.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "vehicle/VehicleFixture.h"
#include "vehicle/camera/FollowCamera.h"

namespace Rudvane {
namespace {

using namespace engine;

class CockpitViewTest : public test::VehicleTest {
protected:
    static Ref<FollowCamera> Follower() { return FindInScene<FollowCamera>(Inactive::Include); }

    /// The share of the picture's rows above the windscreen's top edge, in the picture's middle column: none when
    /// that edge does not cross the column in front of the eye.
    float RoofShare() const {
        const Camera& camera = *Follower()->MainCamera;
        const Ref<Transform> glass = Car->GetTransform().FindDescendant("GlassFront");
        const auto& vertices = glass->GetSceneObject().Find<MeshRenderer>()->SharedMesh()->Vertices();
        const auto height = [&](Vector3 vertex) { return Car->GetTransform().InverseTransformPoint(vertex).y; };
        std::vector<Vector3> edge;
        for (const Vector3& vertex : vertices) edge.push_back(glass->TransformPoint(vertex));
        // Heights are taken in the car's own space, and the edge is whatever lies within 3 cm of
        // the highest vertex. This must come before the points are overwritten with viewport ones,
        // which no longer hold that height.
        const float top = height(std::ranges::max(edge, {}, height));
        std::erase_if(edge, [&](Vector3 point) { return height(point) < top - 0.03f; });
        for (Vector3& point : edge) point = camera.WorldToViewport(point);
        std::erase_if(edge, [](Vector3 seen) { return seen.z <= 0; });
        std::ranges::sort(edge, {}, &Vector3::x);
        for (std::size_t index = 1; index < edge.size(); ++index) {
            const Vector3 left = edge[index - 1];
            const Vector3 right = edge[index];
            // Sorted by x, neighbours form segments, and the one that spans x = 0.5 gives the
            // edge's height there. From (0.4, 0.8) to (0.6, 0.9) that is 0.85, a share of 0.15.
            if (left.x > 0.5f || right.x < 0.5f) continue;
            const float y = left.x == right.x ? std::max(left.y, right.y)
                                              : Lerp(left.y, right.y, InverseLerp(left.x, right.x, 0.5f));
            return Clamp(1 - y, 0, 1);
        }
        return 0;
    }
};

TEST_F(CockpitViewTest, TheRoofTakesAtMostASixthOfTheFirstPersonPicture) {
    for (const char* car : {"hatchback", "coupe", "muscle", "offroader", "pickup", "sports", "supercar", "van"}) {
        SpawnCar(
            fmt::format("{{template: vehicles/cars/{}, "
                        "children: [{{template: vehicles/rig/controls, with: {{vehicle: ..}}}}]}}",
                        car));
        for (int press = 0; press < 4 && !Follower()->ActivePreset()->IsFirstPerson; ++press) Tap(Key::C);
        ASSERT_TRUE(Follower()->ActivePreset()->IsFirstPerson) << car;
        // The widest view the preset asks for: boosting at top speed.
        CameraPreset& preset = *std::ranges::find_if(Follower()->CameraPresets, &CameraPreset::IsFirstPerson);
        const float standard = preset.StandardFOV;
        // The car stands still here, so the sum is written over the standard view to get the
        // widest one without driving.
        preset.StandardFOV = preset.BoostFOV + preset.SpeedFOVOffset;
        for (const auto& [width, height] : {std::pair{800, 480},
                                            {1280, 720},
                                            {2520, 1080},
                                            {3840, 2160},
                                            {1024, 768},
                                            {720, 720},
                                            {720, 1280},
                                            {400, 2000}}) {
            Service<Screen>().SetSize(width, height);
            RunSeconds(2);
            EXPECT_LE(RoofShare(), 1 / 6.0f) << car << " at " << width << "x" << height;
        }
        preset.StandardFOV = standard;
        Service<Screen>().SetSize(1280, 720);
        RunSeconds(2);
        EXPECT_NEAR(Follower()->MainCamera->FieldOfView, standard, 0.5f) << car << ": a wide screen keeps the view";
        // Follower() searches the whole scene, so the old car and its rig must be gone before the
        // next spawn, or it could return the wrong follower.
        Destroy(Ref<SceneMember>(&Car->GetSceneObject()));
        RunFrames(2);
    }
}

}  // namespace
}  // namespace Rudvane
