/*
 * Turns road segments into a dense row of points and answers queries by interpolating between
 * neighbours. Construction refuses bad segments first, eases heading, height, lean and width into
 * profiles over distance, walks those to lay the points, then shears a closed line until its ends
 * meet. The extent is taken last, from the final positions. Distance is measured in plan
 * throughout, so a climb adds nothing to it.
 */
#include "engine/road/CentreLine.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

#include "engine/road/RoundedProfile.h"
#include "engine/scene/LoadBudget.h"

namespace engine {
namespace {

constexpr float ShortestSegment = 0.5f;  // m
constexpr float TurnEasing = 8;          // m to each side of a join
constexpr float SlopeEasing = 30;
constexpr float BlendEasing = 14;
// A closed road of 1000 m may miss its start by up to 30 m and still be bent shut.
constexpr float LargestClosingMiss = 0.03f;  // of the length

// Conditions state what must hold, so a NaN fails its comparison and is refused too. The climb has
// no range and needs the explicit test. The fault carries the index from 0, while its text counts
// from 1.
void Check(const RoadSegment& segment, float width, size_t index) {
    const auto require = [index](bool holds, std::string_view what) {
        if (!holds) throw SegmentFault(index, fmt::format("road segment {} {}", index + 1, what));
    };
    const float length = segment.PlanLength();
    require(segment.Length == 0 || segment.Radius == 0, "has both a length and a radius");
    require(length >= ShortestSegment, "needs a length of at least 0.5 m, or a radius and a turn");
    require(width >= RoadWidths.Low && width <= RoadWidths.High,
            fmt::format("needs a width from {} to {} m", RoadWidths.Low, RoadWidths.High));
    // Half the width times the turn in radians is what the inner edge loses against the middle. A
    // 90 degree turn on a 10 m road loses 7.85 m, so it must be longer than that or the inner edge
    // would run backwards.
    require(std::abs(segment.Turn) * Deg2Rad * width / 2 < length, "turns too tightly for its width");
    require(std::isfinite(segment.Climb), "needs a finite climb");
    require(std::abs(segment.Bank) <= 80, "banks by more than 80 degrees");
    require(segment.Ramp >= 0 && segment.Ramp <= 60, "needs a ramp from 0 to 60 degrees");
    require(segment.Ramp == 0 || (segment.Climb == 0 && !segment.Gap), "is a ramp, which takes no climb or gap");
}

void Check(std::span<const RoadSegment> segments, float width, bool closed) {
    if (segments.empty()) throw std::invalid_argument("a road needs at least one segment");
    float length = 0;
    float turn = 0;
    for (size_t i = 0; i < segments.size(); ++i) {
        Check(segments[i], segments[i].Width.value_or(width), i);
        length += segments[i].PlanLength();
        turn += segments[i].Turn;
    }
    if (length > LoadBudget::LongestRoad) {
        throw std::invalid_argument(fmt::format("a road can be {} km long at most", LoadBudget::LongestRoad / 1000));
    }
    // The turns may also cancel out: a figure of eight adds up to 0 degrees and passes.
    if (closed && std::abs(DeltaAngle(0, turn)) > 0.01f)
        throw std::invalid_argument(fmt::format("a closed road must turn by whole circles, not {} degrees", turn));
}

/// Heading, height, lean and width along a road, eased across its joins.
struct Profiles {
    RoundedProfile Heading;
    RoundedProfile Height;
    RoundedProfile Lean;  ///< degrees; positive lowers the right edge
    RoundedProfile Width;
};

// Bank is relative to the turn, lean to the road: a bank of 10 degrees gives 10 on a right turn
// and -10 on a left one, so the inner edge goes down either way.
float LeanOf(const RoadSegment& segment) {
    return segment.Bank * Sign(segment.Turn);
}

/// Passes from one steady value to the next. Beside a gap that happens in mid-air, so take-off and landing keep theirs.
void AddBlend(RoundedProfile& profile, float join, const RoadSegment& before, const RoadSegment& after, float from,
              float to) {
    // The blend reaches one and a half times this far, rounding included, which is at most half of
    // either segment, so the blends at a segment's two ends cannot overlap. Between 30 m and 60 m
    // the reach is 10 m, and the value changes from 15 m before the join to 15 m after it.
    const float reach = std::min({before.PlanLength() / 3, after.PlanLength() / 3, BlendEasing});
    const float rounding = before.Gap || after.Gap ? 0 : reach / 2;
    profile.AddCorner(join - (after.Gap ? 0 : reach), from, rounding);
    profile.AddCorner(join + (before.Gap && !after.Gap ? 0 : reach), to, rounding);
}

Profiles MakeProfiles(std::span<const RoadSegment> segments, float width, bool closed) {
    // A circuit is laid out with one more segment at each end, so that its seam is eased like any other join.
    std::vector<RoadSegment> laid(segments.begin(), segments.end());
    if (closed) {
        laid.insert(laid.begin(), segments.back());
        laid.push_back(segments.front());
    }

    Profiles profiles;
    // The extra segment in front lies at negative distances, which keeps 0 at the true start.
    // Heading and height are then no longer 0 there, so Trace subtracts their values at 0.
    float distance = closed ? -laid.front().PlanLength() : 0;
    float heading = 0;
    float height = 0;
    profiles.Heading.AddCorner(distance, heading, 0);
    profiles.Height.AddCorner(distance, height, 0);
    profiles.Lean.AddCorner(distance, LeanOf(laid.front()), 0);
    profiles.Width.AddCorner(distance, laid.front().Width.value_or(width), 0);

    for (size_t i = 0; i < laid.size(); ++i) {
        const RoadSegment& segment = laid[i];
        const float length = segment.PlanLength();
        // A ramp curves up over its first two thirds and runs straight to its lip. At 12 m long,
        // the corner sits at 4 m and is rounded from 0 to 8 m.
        if (segment.Ramp > 0) profiles.Height.AddCorner(distance + length / 3, height, length / 3);
        distance += length;
        heading += segment.Turn;
        height += segment.Rise();

        const bool isLast = i + 1 == laid.size();
        const RoadSegment& next = isLast ? segment : laid[i + 1];
        const bool isSharp = isLast || segment.Gap || next.Gap;
        // Half of the shorter neighbour at most, so that the easings from both ends of a segment
        // meet without overlapping. The end of the row and the edges of a gap stay sharp.
        const float room = isSharp ? 0 : std::min(length, next.PlanLength()) / 2;
        profiles.Heading.AddCorner(distance, heading, std::min(room, TurnEasing));
        profiles.Height.AddCorner(distance, height, segment.Ramp > 0 ? 0 : std::min(room, SlopeEasing));
        AddBlend(profiles.Lean, distance, segment, next, LeanOf(segment), LeanOf(next));
        AddBlend(profiles.Width, distance, segment, next, segment.Width.value_or(width), next.Width.value_or(width));
    }
    return profiles;
}

// Makes a right-angled frame again from directions that may be neither unit length nor square to
// each other. Forward keeps its direction and up only gives way, so the two must not be parallel.
void Orient(RoadPoint& point, Vector3 forward, Vector3 up) {
    point.Forward = forward.Normalized();
    point.Right = Cross(up, point.Forward).Normalized();
    point.Up = Cross(point.Forward, point.Right);
}

}  // namespace

CentreLine::CentreLine(std::span<const RoadSegment> segments, float width, bool closed) : _closed(closed) {
    Check(segments, width, closed);
    Trace(segments, width);
    if (closed) JoinEnds();
    for (const RoadPoint& point : _points) _extent.Encapsulate(point.Position);
}

void CentreLine::Trace(std::span<const RoadSegment> segments, float width) {
    const Profiles profiles = MakeProfiles(segments, width, _closed);
    const float firstHeading = profiles.Heading.Value(0);
    const float firstHeight = profiles.Height.Value(0);
    const auto headingAt = [&](float distance) { return profiles.Heading.Value(distance) - firstHeading; };

    // Lives outside the loop because position and distance carry over from one segment to the
    // next.
    RoadPoint point;
    for (point.Segment = 0; point.Segment < segments.size(); ++point.Segment) {
        const RoadSegment& segment = segments[point.Segment];
        const float start = point.Distance;
        const float length = segment.PlanLength();
        // An even count of at least 2, with steps of a metre at most: 5 m gives 6 steps and so 7
        // points. Step 0 repeats the place where the last segment ended, but with this segment's
        // own index, gap and slope.
        const int steps = 2 * CeilToInt(length / 2);
        point.Gap = segment.Gap;

        for (int step = 0; step <= steps; ++step) {
            const float distance = start + length * (float(step) / float(steps));
            // The chord of an arc points along the heading at its middle; taking the heading at
            // either end would push the line steadily to one side.
            const float midway = headingAt((point.Distance + distance) / 2) * Deg2Rad;
            point.Position += Vector3(std::sin(midway), 0, std::cos(midway)) * (distance - point.Distance);
            // Height is read from the profile rather than summed, so it gathers no error along the
            // way.
            point.Position.y = profiles.Height.Value(distance) - firstHeight;
            point.Distance = distance;
            point.Width = profiles.Width.Value(distance);

            // Slopes are read just inside the segment, so that each side of a sharp lip keeps its own.
            const float inside = Clamp(distance, start + 0.01f, start + length - 0.01f);
            const float pitch = -std::atan(profiles.Height.Slope(inside)) * Rad2Deg;
            const Quaternion rotation =
                Quaternion::FromEuler(pitch, headingAt(distance), -profiles.Lean.Value(distance));
            // Degrees per metre become radians per metre, which is 1 / radius: 90 degrees over 50
            // m gives 0.0314, a radius of about 32 m.
            point.Curvature = profiles.Heading.Slope(inside) * Deg2Rad;
            Orient(point, rotation * Vector3::Forward, rotation * Vector3::Up);
            _points.push_back(point);
        }
    }
}

void CentreLine::JoinEnds() {
    // The first point lies at the origin, so the last position is itself the miss.
    const Vector3 miss = _points.back().Position;
    if (miss.Length() > Length() * LargestClosingMiss) {
        throw std::invalid_argument(
            fmt::format("a closed road must end near its start, not {:.0f} m right, {:.0f} m above and {:.0f} m ahead",
                        miss.x, miss.y, miss.z));
    }
    const Vector3 drift = miss / Length();
    for (RoadPoint& point : _points) {
        // Each point takes its share of the miss by distance. If 1000 m miss by 10 m, the point at
        // 500 m moves by 5 m.
        point.Position -= drift * point.Distance;
        // Forward over its horizontal length is the movement per metre of plan distance. The drift
        // is per metre as well, so their difference is the direction of the bent line.
        Orient(point, point.Forward / point.Forward.XZ().Length() - drift, point.Up);
    }
    // Rounding could leave a hair between the ends; copying makes the seam exact.
    _points.back().Position = _points.front().Position;
}

RoadPoint CentreLine::At(float distance) const {
    distance = Confine(distance);
    const size_t index = PointBefore(distance);
    const RoadPoint& next = _points[index + 1];
    // Segment and gap stay those of the earlier point, as they cannot be blended.
    RoadPoint point = _points[index];
    const float t = InverseLerp(point.Distance, next.Distance, distance);
    point.Distance = distance;
    point.Position = Lerp(point.Position, next.Position, t);
    point.Width = Lerp(point.Width, next.Width, t);
    point.Curvature = Lerp(point.Curvature, next.Curvature, t);
    Orient(point, Lerp(point.Forward, next.Forward, t), Lerp(point.Up, next.Up, t));
    return point;
}

float CentreLine::Nearest(Vector3 position) const {
    return NearestAmong(position, 0, _points.size() - 1);
}

float CentreLine::Nearest(Vector3 position, float around, float reach) const {
    // A reach that spans the whole loop would bring the two ends of the range past each other, and
    // the count below would come out too small.
    if (_closed && 2 * reach + 1 >= Length()) return Nearest(position);
    const size_t pieces = _points.size() - 1;
    const size_t first = PointBefore(Confine(around - reach));
    const size_t last = PointBefore(Confine(around + reach));
    // The range may cross the seam of a closed line: with 100 pieces, from 95 to 3 makes 9 pieces.
    return NearestAmong(position, first, (last + pieces - first) % pieces + 1);
}

std::span<const RoadPoint> CentreLine::Points(size_t segment) const {
    // Works because Trace lays the points in segment order. An index past the last segment gives
    // an empty span.
    return std::ranges::equal_range(_points, segment, {}, &RoadPoint::Segment);
}

float CentreLine::Confine(float distance) const {
    return _closed ? Repeat(distance, Length()) : Clamp(distance, 0, Length());
}

size_t CentreLine::PointBefore(float distance) const {
    // Leaving out the last point means a next one always exists, even at the full length. Of the
    // two points at a join the later is found, so the pair never has zero length and the join
    // belongs to the segment that begins there.
    const auto after =
        std::ranges::upper_bound(_points.begin() + 1, _points.end() - 1, distance, {}, &RoadPoint::Distance);
    return size_t(after - _points.begin()) - 1;
}

float CentreLine::NearestAmong(Vector3 position, size_t first, size_t count) const {
    float nearest = _points[first].Distance;
    float leastSquared = Infinity;
    for (size_t i = 0; i < count; ++i) {
        // There is one piece fewer than points, and the index wraps at that number to carry on
        // over the seam.
        const size_t index = (first + i) % (_points.size() - 1);
        const RoadPoint& from = _points[index];
        const RoadPoint& to = _points[index + 1];
        const Vector3 along = to.Position - from.Position;
        const float t = InverseLerp(0, along.LengthSquared(), Dot(position - from.Position, along));
        const float squared = (from.Position + along * t - position).LengthSquared();
        if (squared < leastSquared) {
            leastSquared = squared;
            nearest = Lerp(from.Distance, to.Distance, t);
        }
    }
    return nearest;
}

}  // namespace engine
