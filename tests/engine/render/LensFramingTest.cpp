#include <gtest/gtest.h>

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

}  // namespace
}  // namespace engine
