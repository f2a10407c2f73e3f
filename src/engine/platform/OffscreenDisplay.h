#pragma once

#include <memory>

#include "engine/core/Owner.h"
#include "engine/render/Picture.h"

namespace engine {

class GlSurface;

/// Real drawing without a display, for tools and tests: `Service<OffscreenDisplay>()`. Its first use opens OpenGL ES,
/// and throws if there is none.
class OffscreenDisplay : public Lifeline {
public:
    OffscreenDisplay();
    ~OffscreenDisplay();

    /// The present state of the run, at the screen's size.
    Picture Capture();
    /// From now on draws each frame as a window would.
    void DrawEveryFrame();

private:
    std::unique_ptr<GlSurface> _surface;
};

}  // namespace engine
