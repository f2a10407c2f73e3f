#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/LensFraming.h"

namespace engine {
namespace {

// The strip on the right quarter of the viewport. A target in the middle, narrow enough for the strip, slides over
// whole; one that reaches past the top or the bottom is taken in until it clears them, down to the smallest zoom.
TEST(LensFramingTest, TheTargetShowsWithinTheStripAndClearOfTheTopAndBottom) {
    const LensFraming framing{{0.75f, 0, 0.25f, 1}, 0.85f, 0.45f, 0.5f};
    struct Case {
        const char* what;
        float least, most, lowest, highest;
        float zoom;
    };
    const Case cases[] = {
        {"within the height", 0.45f, 0.55f, 0.3f, 0.7f, 1}, {"past the bottom", 0.45f, 0.55f, -0.1f, 0.6f, 0.8f},
        {"past the top", 0.45f, 0.55f, 0.4f, 1.2f, 0.69f},  {"too wide for the strip", 0.3f, 0.7f, 0.3f, 0.7f, 0.53f},
        {"far past both", 0.45f, 0.55f, -1, 2, 0.45f},
    };
    for (const Case& each : cases) {
        const LensFraming::Lens lens = framing.For(each.least, each.most, each.lowest, each.highest);
        EXPECT_NEAR(lens.Zoom, each.zoom, 0.01f) << each.what;
        // With a lens, a share x of the viewport as it was made shows at 0.5 + Shift + Zoom (x - 0.5).
        const auto shown = [&](float share) { return 0.5f + lens.Zoom * (share - 0.5f); };
        EXPECT_NEAR((lens.Shift + shown(each.least) + lens.Shift + shown(each.most)) / 2, 0.875f, 0.01f) << each.what;
        if (lens.Zoom > framing.SmallestZoom) {
            EXPECT_GE(shown(each.lowest), 0) << each.what;
            EXPECT_LE(shown(each.highest), 1) << each.what;
        }
    }
}

// A ball seen from its middle's fitting distance shows whole in the strip, across it and up it, once the lens has set
// its zoom and its shift, at the smallest zoom, so no further than it needs; from nearer, it does not. Narrow strips
// limit it across, wide ones up.
TEST(LensFramingTest, FromTheFittingDistanceABallShowsWholeInTheStripAndFromNearerItDoesNot) {
    const float halfSlope = std::tan(0.5f);  // a field of view of 57 degrees
    struct Case {
        const char* what;
        Rect strip;
        float aspect;
    };
    const Case cases[] = {{"a quarter, on the right", {0.75f, 0, 0.25f, 1}, 16.0f / 9},
                          {"a narrow one, on the left", {0, 0, 0.15f, 1}, 4.0f / 3},
                          {"most of a wide screen", {0.3f, 0, 0.7f, 1}, 21.0f / 9}};
    for (const Case& each : cases) {
        const LensFraming framing{each.strip, 0.85f, 0.45f, 0.5f};
        const float radius = 2.5f;
        const float fitting = framing.FittingDistance(radius, halfSlope, each.aspect);
        for (const float share : {1.0f, 0.8f}) {
            // The ball's edges, square on from the distance, in shares of the viewport as it was made.
            const float distance = fitting * share;
            const float slope = radius / std::sqrt(distance * distance - radius * radius);
            const float across = 0.5f * slope / (halfSlope * each.aspect);
            const float up = 0.5f * slope / halfSlope;
            const LensFraming::Lens lens = framing.For(0.5f - across, 0.5f + across, 0.5f - up, 0.5f + up);
            const float left = 0.5f + lens.Shift - lens.Zoom * across;
            const float right = 0.5f + lens.Shift + lens.Zoom * across;
            const bool whole =
                left >= each.strip.x - 1e-4f && right <= each.strip.Max().x + 1e-4f && lens.Zoom * up <= 0.5f + 1e-4f;
            EXPECT_EQ(whole, share == 1) << each.what << " at " << share << " of the distance";
            if (share == 1) {
                EXPECT_NEAR(lens.Zoom, framing.SmallestZoom, 1e-3f) << each.what;
            }
        }
    }
}

}  // namespace
}  // namespace engine
