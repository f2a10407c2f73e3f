/*
 * Checks that the yes-or-no overlap test gives the same answer as the measured distance between
 * two convex solids, where a distance of zero or less counts as overlap. It compares 8 gaps, 3
 * directions and 4 by 4 solids, 384 pairs in all.
 */
#include <gtest/gtest.h>

#include "engine/physics/simulation/Convex.h"

namespace {

using namespace engine;
using simulation::Convex;

// Two unit cubes, a sphere and a hull of a wedge, in every arrangement from well apart to deep inside each other.
TEST(OverlapTest, AgreesWithTheMeasuredDistance) {
    const std::vector<Vector3> wedge{{-1, 0, -1}, {1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {-1, 1, -1}, {1, 1, -1}};
    const auto solids = [&](Vector3 at, Quaternion turn) {
        return std::vector<Convex>{Convex::Cuboid({at, turn}, Vector3::One / 2),
                                   Convex::Sphere(at, 0.5f),
                                   Convex::Capsule(at, at + turn * Vector3::Up, 0.25f),
                                   {.Pose = {at, turn}, .Points = wedge, .Skin = 0.01f}};
    };
    int overlaps = 0, apart = 0;
    // The gaps crowd around 1, where two spheres of radius 0.5 just touch, because the two methods
    // are likeliest to disagree there.
    for (const float gap : {3.0f, 1.2f, 1.01f, 1.0f, 0.99f, 0.7f, 0.3f, 0.0f}) {
        for (const Vector3 way : {Vector3::Right, Vector3(1, 1, 0).Normalized(), Vector3(0.3f, -0.5f, 0.8f)}) {
            for (const Convex& own : solids(Vector3::Zero, Quaternion::Identity)) {
                for (const Convex& other : solids(way * gap, Quaternion::FromEuler({20, 35, 0}))) {
                    const bool measured = simulation::Measure(own, other).Distance <= 0;
                    EXPECT_EQ(simulation::Overlap(own, other), measured)
                        << gap << " along " << way.x << " " << way.y << " " << way.z;
                    ++(measured ? overlaps : apart);
                }
            }
        }
    }
    // Both outcomes must occur often, or agreement would prove little.
    EXPECT_GT(overlaps, 50);
    EXPECT_GT(apart, 50);
}

}  // namespace
