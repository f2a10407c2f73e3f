#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/road/RoadSegment.h"

namespace engine {

/// The middle of a road at one distance along it.
struct RoadPoint {
    float Distance = 0;  ///< m from the start, as seen from above
    Vector3 Position;
    Vector3 Forward = Vector3::Forward;
    Vector3 Right = Vector3::Right;  ///< across the surface, so it dips on a bank
    Vector3 Up = Vector3::Up;
    float Width = 0;      ///< m
    float Curvature = 0;  ///< 1 / radius in m; positive turns right
    bool Gap = false;
    size_t Segment = 0;  ///< index of the segment it lies in

    Quaternion Rotation() const { return Quaternion::LookRotation(Forward, Up); }
    /// The place `offset` metres to the right of the middle and `height` above the surface.
    Vector3 Beside(float offset, float height = 0) const { return Position + Right * offset + Up * height; }
};

/// What makes one segment no part of a road: "road segment 2 needs a length of at least 0.5 m, ...".
struct SegmentFault : std::invalid_argument {
    SegmentFault(std::size_t index, const std::string& what) : std::invalid_argument(what), Index(index) {}

    std::size_t Index;
};

/// The smooth line along the middle of a road. It starts at the origin, heading along z.
class CentreLine {
public:
    /// `width` serves the segments that give none. A closed line is bent slightly so that its ends meet.
    /// Throws std::invalid_argument, saying what is wrong, if the segments make no road.
    CentreLine(std::span<const RoadSegment> segments, float width, bool closed);

    float Length() const { return _points.back().Distance; }
    bool IsClosed() const { return _closed; }
    /// The box around the line itself, without the road's width.
    const Bounds& Extent() const { return _extent; }

    /// The distance wraps round a closed line and stops at the ends of an open one.
    RoadPoint At(float distance) const;

    /// The distance along the line at which it comes nearest to `position`.
    float Nearest(Vector3 position) const;
    /// The same within `reach` metres of a known distance: quick, and never fooled where the road crosses itself.
    float Nearest(Vector3 position, float around, float reach) const;

    /// The points that define the line, at most a metre apart. Each segment has both its ends, so joins come twice.
    std::span<const RoadPoint> Points() const { return _points; }
    /// Those of one segment: always an odd number.
    std::span<const RoadPoint> Points(size_t segment) const;

private:
    void Trace(std::span<const RoadSegment> segments, float width);
    void JoinEnds();
    float Confine(float distance) const;
    size_t PointBefore(float distance) const;
    float NearestAmong(Vector3 position, size_t first, size_t count) const;

    std::vector<RoadPoint> _points;
    Bounds _extent;
    bool _closed = false;
};

}  // namespace engine
