#pragma once

#include "engine/Core.h"
#include "engine/render/LineRenderer.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// Draws the arc of a throw in the plane z = 0, as far as the first thing it hits.
class TrajectoryController : public engine::Component {
public:
    engine::Ref<engine::LineRenderer> line;
    int resolution = 0;          ///< segments drawn; at least one is
    engine::Vector2 velocity;    ///< m/s at the launch
    float yLimit = 0;            ///< the height at which an unhindered arc ends
    int linecastResolution = 0;  ///< segments tested for a hit; at least one is
    engine::LayerMask canHit;

    static void Describe(engine::Type<TrajectoryController>& type);

protected:
    void Started() override;
    void FrameStep() override { RenderArc(); }

private:
    void RenderArc();
    /// Empty without gravity, or when the throw never gets as high as `yLimit`.
    std::vector<engine::Vector3> CalculateLineArray();
    engine::Vector2 CalculateLinePoint(float t) const;
    engine::Vector2 HitPosition() const;
    float MaxTimeX();
    float MaxTimeY() const;
    /// The square of the vertical speed at `yLimit`.
    float FallSpeedSquared() const;

    float g = 0;  ///< m/s², downwards
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
