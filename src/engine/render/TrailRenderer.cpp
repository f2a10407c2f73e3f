/*
 * Keeps a list of timed world positions behind a moving object and draws them as a strip that
 * fades with age. Each late frame step first drops the points that have faded, then lets `Extend`
 * add the object's current place or move the loose end there. `Submit` only reads the list and
 * works out width and colour anew from each point's age. The points are world coordinates, so they
 * need no matrix to draw, but must be moved by hand when the scene's origin shifts.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/Core.h"
#include "engine/render/Material.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Strip.h"
#include "engine/scene/LoadBudget.h"

namespace engine {

void TrailRenderer::Describe(Type<TrailRenderer>& type) {
    constexpr int afterGameCode = 1000;
    type.Extends<Renderer>();
    type.ExecutionOrder(afterGameCode);
    type.Field("FadeTime", &TrailRenderer::FadeTime, engine::ranges::Durations);
    type.Field("Width", &TrailRenderer::Width, engine::ranges::Sizes);
    type.Field("MinDistance", &TrailRenderer::MinDistance, engine::ranges::Sizes);
    type.Field("LiesFlat", &TrailRenderer::LiesFlat);
    type.Field("Emitting", &TrailRenderer::Emitting);
    type.Field("WidthOverLife", &TrailRenderer::WidthOverLife, engine::ranges::Factors);
    type.Field("ColorOverLife", &TrailRenderer::ColorOverLife, engine::ranges::Shares);
    type.Operation("Clear", &TrailRenderer::Clear);
}
ENGINE_REGISTER(TrailRenderer);

void TrailRenderer::LateFrameStep() {
    const double oldest = Time::Now() - FadeTime;
    const auto firstFresh = std::ranges::find_if(_points, [&](const Point& point) { return point.Birth > oldest; });
    // One faded point stays as the clear end of the strip.
    const bool allFaded = firstFresh == _points.end();
    // With `FadeTime` 3 at time 5.5, births of 1, 2 and 5 give `oldest` 2.5: the first point goes,
    // the one born at 2 stays as the end. If all have faded, the whole list is emptied.
    if (firstFresh != _points.begin()) _points.erase(_points.begin(), allFaded ? firstFresh : firstFresh - 1);
    if (Emitting) Extend();
}

void TrailRenderer::Extend() {
    const Point head{GetTransform().Position(), GetTransform().Up(), Time::Now()};
    // An object at rest adds nothing and does not renew its last point, so its trail fades out
    // even while emitting.
    if (!_points.empty() && Distance(head.Position, _points.back().Position) < 0.001f) return;
    // With `MinDistance` 0.5 and points at 0 and 0.3, a head at 0.4 replaces the one at 0.3. Once
    // the last point is 0.5 or more from its neighbour it stays, and the head is appended.
    const bool headIsLoose =
        _points.size() >= 2 && Distance(_points.back().Position, _points[_points.size() - 2].Position) < MinDistance;
    if (headIsLoose) _points.pop_back();
    // A long fade at a short spacing would keep every point ever made.
    if (std::ssize(_points) >= LoadBudget::MostTrailPoints)
        _points.erase(_points.begin(), _points.end() - (LoadBudget::MostTrailPoints - 1));
    _points.push_back(head);
}

Bounds TrailRenderer::LocalBounds() const {
    return WorldBounds().Transformed(GetTransform().LocalToWorld().Inverse());
}

Bounds TrailRenderer::WorldBounds() const {
    // Starting at the object gives an empty trail a valid box too.
    Bounds bounds{GetTransform().Position(), Vector3::Zero};
    for (const Point& point : _points) bounds.Encapsulate(point.Position);
    return {bounds.Center, bounds.Extents + Vector3::One * Width};
}

void TrailRenderer::SceneShifted(Vector3 offset) {
    for (Point& point : _points) point.Position += offset;
}

void TrailRenderer::Submit(RenderQueue& queue) {
    std::vector<StripPoint> strip;
    for (const Point& point : _points) {
        // The age is subtracted in double and only then narrowed, which keeps it exact when the
        // clock is large. An age of 1.5 s with `FadeTime` 3 gives 0.5.
        const float life = InverseLerp(0, FadeTime, static_cast<float>(Time::Now() - point.Birth));
        strip.push_back({point.Position, LiesFlat ? point.Up : queue.EyePosition() - point.Position,
                         WidthOverLife.Keys.empty() ? Width : Width * WidthOverLife.Evaluate(life),
                         ColorOverLife.Evaluate(life)});
    }
    if (strip.size() > 2) strip.front().Tint.a = 0;

    TriangleList list;
    AddStrip(list, strip);
    queue.Add(list, Matrix4::Identity, {.Look = SharedMaterial(), .Lit = true, .OnSurface = LiesFlat});
}

}  // namespace engine
