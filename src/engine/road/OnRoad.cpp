/*
 * Places objects relative to a road, either one object itself or a row of copies of a template.
 * Both kinds turn their settings into a start distance, ask the road for the point there, and
 * derive position, rotation and width scale from it. Validation runs the same distance calculation
 * against a planned line, so a setting is refused for the same reasons as when it is followed. A
 * row of copies is counted against the object budget before the first one is made.
 */
#include "engine/road/OnRoad.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/Core.h"
#include "engine/road/Generated.h"
#include "engine/road/Road.h"
#include "engine/scene/LoadBudget.h"

namespace engine {
namespace {

constexpr float EndTolerance = 0.01f;  // m

}  // namespace

void RoadPlacement::Describe(Type<RoadPlacement>& type) {
    type.Extends<RoadFollower>();
    type.Field("from", &RoadPlacement::From);
    type.Field("distance", &RoadPlacement::Distance, ranges::Positions);
    type.Field("across", &RoadPlacement::Across, {-100, 100});
    type.Field("offset", &RoadPlacement::Offset, ranges::RoadSides);
    type.Field("height", &RoadPlacement::Height, ranges::RoadHeights);
    type.Field("yaw", &RoadPlacement::Yaw, ranges::Angles);
    type.Field("upright", &RoadPlacement::Upright);
    type.Field("fit_width", &RoadPlacement::FitWidth, ranges::Sizes);
}

// Without a road above it there is nothing to check against, and that counts as no fault.
std::string RoadPlacement::Validate() const {
    const Ref<Road> road = FindRoad();
    if (!road) return {};
    std::optional<CentreLine> line;
    try {
        line.emplace(road->PlanLine());
    } catch (const std::exception&) {
        return {};  // the road tells its own fault
    }
    return FaultOn(*road, *line);
}

std::string RoadPlacement::FaultOn(const Road& road, const CentreLine& line) const {
    try {
        StartDistance(road, line);
    } catch (const std::invalid_argument& fault) {
        return fault.what();
    }
    return {};
}

float RoadPlacement::StartDistance(const Road& road) const {
    return StartDistance(road, road.Line());
}

float RoadPlacement::StartDistance(const Road& road, const CentreLine& line) const {
    // With no segment named, a negative distance counts back from the end: -20 on a 500 m road is
    // 480. With one named, it counts back from that segment's origin.
    const std::optional<float> origin = From.empty() ? (Distance < 0 ? line.Length() : 0) : road.DistanceOf(From, line);
    if (!origin) throw std::invalid_argument(fmt::format("'{}': the road has no segment '{}'", ObjectName(), From));

    const float distance = *origin + Distance;
    // A closed road takes any distance, since its line wraps. On an open one the tolerance lets a
    // place right at the end survive rounding.
    if (!road.Closed && (distance < -EndTolerance || distance > line.Length() + EndTolerance)) {
        throw std::invalid_argument(
            fmt::format("'{}' is placed at {:.0f} m on a road of {:.0f} m", ObjectName(), distance, line.Length()));
    }
    return distance;
}

Vector3 RoadPlacement::PositionAt(const RoadPoint& point, float side) const {
    // Across scales with the road while the offset stays in metres. On a 10 m road, 1 across and 2
    // m offset lie 7 m to the right, or 7 m to the left for a side of -1.
    return point.Beside(side * (Across * point.Width / 2 + Offset)) + (Upright ? Vector3::Up : point.Up) * Height;
}

Quaternion RoadPlacement::RotationAt(const RoadPoint& point, float side) const {
    // Upright drops the slope and the bank but keeps the heading.
    const Quaternion along = Upright ? Quaternion::LookRotation(point.Forward.WithY(0)) : point.Rotation();
    return along * Quaternion::FromEuler(0, side * Yaw, 0);
}

void RoadPlacement::Fit(Transform& transform, const RoadPoint& point) const {
    // Sets the x scale outright, so following again does not pile up: made for 8 m, on a 10 m road
    // it becomes 1.25. A fit width of 0 leaves the scale alone.
    if (FitWidth > 0) transform.SetLocalScale(transform.LocalScale().WithX(point.Width / FitWidth));
}

void OnRoad::Describe(Type<OnRoad>& type) {
    type.Extends<RoadPlacement>().ObjectKey("on_road").Bare("distance");
}
ENGINE_REGISTER(OnRoad);

// The search starts above the object, so that one road can be placed on another.
Ref<Road> OnRoad::FindRoad() const {
    const Ref<Transform> parent = GetTransform().Parent();
    return parent ? parent->FindInParents<Road>() : nullptr;
}

void OnRoad::Follow(const Road& road) {
    const RoadPoint point = road.PointAt(StartDistance(road));
    GetTransform().SetPose(PositionAt(point), RotationAt(point));
    Fit(GetTransform(), point);
}

void AlongRoad::Describe(Type<AlongRoad>& type) {
    type.Extends<RoadPlacement>().ObjectKey("along_road");
    type.Field("template", &AlongRoad::Template);
    type.Field("every", &AlongRoad::Every, ranges::Sizes);
    type.Field("count", &AlongRoad::Count, ranges::Counts);
    type.Field("end_margin", &AlongRoad::EndMargin, ranges::Sizes);
    type.Field("alternate", &AlongRoad::Alternate);
    type.Field("both_sides", &AlongRoad::BothSides);
}
ENGINE_REGISTER(AlongRoad);

std::string AlongRoad::Validate() const {
    if (!Template) return "along_road needs a template";
    if (std::string fault = RoadPlacement::Validate(); !fault.empty()) return fault;
    if (Every < LoadBudget::ClosestCopiesAlongRoad) {
        return fmt::format("along_road needs at least {} m between its copies", LoadBudget::ClosestCopiesAlongRoad);
    }
    // A count is known as the file loads; the copies that fit a road without one only once it is laid.
    if (Count > 0) return LoadBudget::FaultOf(*Template, std::size_t(Count) * (BothSides ? 2 : 1), "count");
    return {};
}

void AlongRoad::Follow(const Road& road) {
    // What the level holds besides, so that many rows, each within the budget, cannot together go past it.
    const std::size_t around = LoadBudget::ObjectsIn(GetTransform().Root().GetSceneObject()) -
                               (_generated ? LoadBudget::ObjectsIn(*_generated) : 0);
    // Comes before the checks that can throw, so a refused row leaves an empty holder and no old
    // copies.
    RenewGenerated(_generated, "Copies", GetTransform());
    const float start = StartDistance(road);
    // On a closed road the last copy keeps at least half a spacing from the first: 110 m at every
    // 30 m has room for 95 m, so copies stand at 0, 30, 60 and 90 with 20 m left over. An open
    // road stops short by the end margin, and negative room means no copies.
    const float room = road.Closed ? road.Length() - Every / 2 : road.Length() - EndMargin - start + EndTolerance;
    // Counted first, both to be refused before anything is made and to keep the loop from resting on float steps.
    const double fit = room >= 0 ? std::floor(double(room) / Every) + 1 : 0;
    // A count of 0 means as many as fit, and a larger count is cut to what fits. The limit is
    // applied while still a double, so that the cast to int cannot overflow.
    const int places = int(std::min(Count > 0 ? std::min(fit, double(Count)) : fit, double(LoadBudget::MostObjects)));
    const std::size_t objects = std::size_t(places) * (BothSides ? 2 : 1) * LoadBudget::ObjectsIn(*Template);
    if (objects > LoadBudget::MostObjects) {
        throw std::length_error(fmt::format("'{}' would make {} objects along the road; it can make at most {}",
                                            ObjectName(), objects, LoadBudget::MostObjects));
    }
    // The sizes are unsigned, so the min keeps the subtraction from wrapping when the level
    // already holds more than the limit.
    if (objects > LoadBudget::MostObjects - std::min(around, LoadBudget::MostObjects)) {
        throw std::length_error(
            fmt::format("'{}' would make {} objects along the road beside the {} already there; "
                        "all together can be at most {}",
                        ObjectName(), objects, around, LoadBudget::MostObjects));
    }
    for (int index = 0; index < places && float(index) * Every <= room; ++index) {
        const RoadPoint point = road.PointAt(start + float(index) * Every);
        // A place over a gap is left empty but still counts, so the spacing and the alternation go
        // on unchanged behind it.
        if (point.Gap) continue;
        const float side = Alternate && index % 2 == 1 ? -1 : 1;
        PlaceCopy(point, side);
        if (BothSides) PlaceCopy(point, -side);
    }
}

// Needs the holder that Follow renews first. A side of -1 mirrors the position and the yaw, not
// the shape of the copy.
void AlongRoad::PlaceCopy(const RoadPoint& point, float side) const {
    const auto copy =
        Instantiate(Template, PositionAt(point, side), RotationAt(point, side), &_generated->GetTransform());
    Fit(copy->GetTransform(), point);
}

}  // namespace engine
