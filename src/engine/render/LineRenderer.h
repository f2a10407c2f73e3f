#pragma once

#include "engine/math/Gradient.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Shows an unlit ribbon through a list of points, turned to the camera.
class LineRenderer : public Renderer {
public:
    std::vector<Vector3> Points;
    bool WorldSpace = true;  ///< otherwise the points are in the object's space
    float Width = 0.1f;      ///< m
    Gradient Colors;         ///< from the first point to the last

    Bounds LocalBounds() const override;
    Bounds WorldBounds() const override;
    void Submit(RenderQueue& queue) override;

    static void Describe(Type<LineRenderer>& type);

private:
    Vector3 InWorld(Vector3 point) const;
};

}  // namespace engine
