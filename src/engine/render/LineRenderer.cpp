/*
 * Turns a list of points into one strip that faces the eye, rebuilt at each submission, so changes
 * to the points show without further calls. Bounds and strip both take the points through
 * `InWorld`, which keeps them in agreement.
 */
#include "engine/render/LineRenderer.h"

#include "engine/Core.h"
#include "engine/render/Material.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Strip.h"

namespace engine {

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Extends<Renderer>();
    type.Field("Points", &LineRenderer::Points, engine::ranges::Positions);
    type.Field("WorldSpace", &LineRenderer::WorldSpace);
    type.Field("Width", &LineRenderer::Width, engine::ranges::Sizes);
    type.Field("Colors", &LineRenderer::Colors, engine::ranges::Shares);
}
ENGINE_REGISTER(LineRenderer);

Vector3 LineRenderer::InWorld(Vector3 point) const {
    return WorldSpace ? point : GetTransform().TransformPoint(point);
}

Bounds LineRenderer::LocalBounds() const {
    // Taken back from the world box, so under a rotation it may be larger than the points need.
    return WorldBounds().Transformed(GetTransform().LocalToWorld().Inverse());
}

Bounds LineRenderer::WorldBounds() const {
    // Starts at the first point, as a box begun at the origin would stretch to there.
    Bounds bounds{Points.empty() ? GetTransform().Position() : InWorld(Points.front()), Vector3::Zero};
    for (const Vector3 point : Points) bounds.Encapsulate(InWorld(point));
    return {bounds.Center, bounds.Extents + Vector3::One * Width};
}

void LineRenderer::Submit(RenderQueue& queue) {
    std::vector<StripPoint> strip;
    for (const Vector3 point : Points) {
        // The strip's size is the index of the point being added: three points get 0, 0.5 and 1,
        // however far apart they lie.
        const float along = InverseLerp(0, Points.size() - 1.0f, static_cast<float>(strip.size()));
        strip.push_back({InWorld(point), queue.EyePosition() - InWorld(point), Width, Colors.Evaluate(along)});
    }
    TriangleList list;
    AddStrip(list, strip);
    queue.Add(list, Matrix4::Identity, {.Look = SharedMaterial()});
}

}  // namespace engine
