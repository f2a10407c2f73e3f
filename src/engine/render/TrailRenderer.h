#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"
#include "engine/render/Renderer.h"
#include "engine/scene/OriginWatcher.h"

namespace engine {

/// Leaves a fading strip in the world wherever its object goes.
class TrailRenderer : public Renderer, public OriginWatcher {
public:
    float FadeTime = 3;        ///< s that a piece of the strip lasts
    float Width = 0.25f;       ///< m
    float MinDistance = 0.5f;  ///< m between the points it keeps
    bool LiesFlat = false;     ///< faces the object's y axis, as a tyre mark does, instead of the camera
    bool Emitting = true;
    Curve WidthOverLife;  ///< factor over 0..1; empty is 1
    Gradient ColorOverLife{{{0, Color::White}, {1, Color::White.WithAlpha(0)}}};

    void Clear() { _points.clear(); }
    int PointCount() const { return static_cast<int>(_points.size()); }

    Bounds LocalBounds() const override;
    Bounds WorldBounds() const override;
    void Submit(RenderQueue& queue) override;
    void SceneShifted(Vector3 offset) override;

    static void Describe(Type<TrailRenderer>& type);

protected:
    void LateFrameStep() override;

private:
    struct Point {
        Vector3 Position;
        Vector3 Up;
        double Birth = 0;
    };

    void Extend();

    std::vector<Point> _points;  ///< oldest first; the last follows the object until it is far enough to be kept
};

}  // namespace engine
