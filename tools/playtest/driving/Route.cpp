/*
 * Keeps track of where a vehicle is on the roads and samples the centre line ahead of it. Update
 * first locates the position, then lays points at equal spacing, passing from road to road until
 * it has enough or no road follows. The lookups turn metres of progress into points and back, and
 * need a route that is not empty.
 */
#include "playtest/driving/Route.h"

#include "engine/road/Road.h"
#include "engine/scene/SceneObject.h"

namespace playtest {

using namespace engine;

namespace {

constexpr std::size_t PointCount = 160;
constexpr float TrackingReach = 30;  // m along the road between two updates
constexpr float LostDistance = 30;   // m from the road at which another one is looked for
constexpr float JoinTolerance = 4;   // m between the end of one road and the start of the next

Ref<Road> Successor(const Road& road, const std::vector<Ref<Road>>& roads) {
    const Vector3 end = road.PointAt(road.Length()).Position;
    for (const Ref<Road>& other : roads) {
        if (other != &road && Distance(other->PointAt(0).Position, end) < JoinTolerance) return other;
    }
    return nullptr;
}

}  // namespace

void Route::Update(Vector3 position) {
    const std::vector<Ref<Road>> roads = FindAllInScene<Road>();
    Locate(position, roads);

    _points.clear();
    // Points keep their places on the road from one update to the next, and so does all that is planned on them.
    float distance = std::floor(_distance / Spacing) * Spacing;
    Ref<Road> road = _road;
    while (road && _points.size() < PointCount) {
        // A closed line has no end, so the distance just runs on. On an open road of 101 m the
        // point at 102 m carries over as 1 m into the successor.
        if (road->Line().IsClosed() || distance <= road->Length()) {
            _points.push_back(road->PointAt(distance));
            distance += Spacing;
        } else {
            distance -= road->Length();
            road = Successor(*road, roads);
        }
    }
    _ends = !road;
}

void Route::Locate(Vector3 position, const std::vector<Ref<Road>>& roads) {
    if (_road && _road->GetSceneObject().IsActive()) {
        // Searching only near the last distance keeps the vehicle from jumping to another part of
        // the same road that passes close by.
        _distance = _road->DistanceAt(position, _distance, TrackingReach);
        const bool pastTheEnd = !_road->Line().IsClosed() && _distance > _road->Length() - 0.01f;
        if (!pastTheEnd && Distance(_road->PointAt(_distance).Position, position) < LostDistance) return;
    }

    _road = nullptr;
    float nearest = Infinity;
    for (const Ref<Road>& road : roads) {
        const float distance = road->DistanceAt(position);
        const float away = Distance(road->PointAt(distance).Position, position);
        if (away >= nearest) continue;
        nearest = away;
        _road = road;
        _distance = distance;
    }
}

// Stops at the first point not yet passed, so a later bend that comes back near the position is
// not mistaken for it. Three points passed and 0.7 m more give 6.7 m; behind the first point the
// result is negative.
float Route::ProgressAt(Vector3 position) const {
    const auto beyond = [&](std::size_t index) {
        return Dot(position - _points[index].Position, _points[index].Forward.WithY(0).Normalized());
    };
    std::size_t index = 0;
    while (index + 1 < _points.size() && beyond(index + 1) > 0) ++index;
    return static_cast<float>(index) * Spacing + beyond(index);
}

std::size_t Route::IndexAt(float progress) const {
    return static_cast<std::size_t>(Clamp(FloorToInt(progress / Spacing), 0, static_cast<int>(_points.size()) - 1));
}

Vector3 Route::PlaceAt(float progress, float offset) const {
    const std::size_t index = IndexAt(progress);
    const float beyond = progress - static_cast<float>(index) * Spacing;
    const Vector3 place = _points[index].Beside(offset);
    if (index + 1 == _points.size()) return place + _points[index].Forward * beyond;
    // Progress 7.5 lies 1.5 m past point 3, so three quarters of the way to point 4.
    return Lerp(place, _points[index + 1].Beside(offset), beyond / Spacing);
}

}  // namespace playtest
