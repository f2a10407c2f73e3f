#pragma once

#include <optional>

#include "engine/physics/Physics.h"
#include "foundation/Namespaces.h"

namespace Tavrolin::Scripts::HelpfulScripts::Utils {

/// Probes the space in front of its object when asked to. It never sees triggers.
class Sensor : public engine::Component {
public:
    ENGINE_NESTED_ENUM(Type, LineCast, BoxCast, SphereCast, CheckBox, CurvedCast, FullBoxCast);

    engine::LayerMask hitMask;
    Type raycastType = Type::LineCast;
    float maxDistance = 1;       ///< m
    float raycastRadius = 1;     ///< of the sphere; also the side of the box's section
    int resolution = 5;          ///< segments of the arc
    float arcAngle = 4.712389f;  ///< radians; the arc starts at the sensor and curves up and back
    float radius = 0.5f;         ///< of the arc
    bool customThinDimension = false;
    engine::Vector2 thinDimension;  ///< the box's width and height, if custom
    int boxSlices = 12;             ///< the swept box is this many times shorter than the reach

    engine::RaycastHit info;               ///< of the last scan that met something; an overlap test has none
    std::vector<engine::RaycastHit> hits;  ///< of the last FullBoxCast, nearest first

    bool Scan();
    bool Hit() const { return _hit; }
    void SetHit(bool hit) { _hit = hit; }
    /// 1 for a hit at the sensor, 0 for one at full reach or for none.
    float Percent() const;
    /// Throws without a hit.
    float DistanceFromStart() const;

    /// Scans, and draws the probe for this frame.
    void DrawGizmos();

    static void Describe(engine::Type<Sensor>& type);

private:
    engine::QueryFilter Filter() const { return {hitMask, engine::QueryTriggers::Ignore}; }
    std::optional<engine::RaycastHit> Cast();
    std::optional<engine::RaycastHit> CastArc() const;
    engine::Vector3 HalfExtents(float depth) const;
    engine::QueryShape Box(float depth) const;
    float SliceDepth() const { return maxDistance / std::max(1, boxSlices); }
    int Segments() const { return std::max(1, resolution); }
    engine::Vector3 ArcPoint(int index) const;

    bool _hit = false;
    bool _isOverlap = false;  ///< the last scan was a test in place, which has no distance
};

}  // namespace Tavrolin::Scripts::HelpfulScripts::Utils
