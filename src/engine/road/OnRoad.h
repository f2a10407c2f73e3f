#pragma once

#include <string>

#include "engine/math/Quaternion.h"
#include "engine/road/CentreLine.h"
#include "engine/road/RoadFollower.h"

namespace engine {

struct RoadPoint;

/// A place given by the road: what `on_road` and `along_road` share.
class RoadPlacement : public RoadFollower {
public:
    std::string From;      ///< the segment from whose start `Distance` counts; empty for the whole road
    float Distance = 0;    ///< m; without `From`, a negative one counts back from the end
    float Across = 0;      ///< -1 at the left edge, 1 at the right
    float Offset = 0;      ///< m further right
    float Height = 0;      ///< m above the surface
    float Yaw = 0;         ///< degrees from the direction of travel; positive turns right
    bool Upright = false;  ///< ignores the road's slope and bank
    float FitWidth = 0;    ///< m of road the object was made for; stretches it to the road's width

    /// Refuses, as the file loads, a place off the road above, when that road is known then.
    std::string Validate() const override;
    /// Why this cannot be placed on `road`, whose centre line is `line`, or empty: a road checks so what a template
    /// of its own placed, which finds the road only once it is put below it.
    std::string FaultOn(const Road& road, const CentreLine& line) const;
    /// Whether `road` is the one that this follows.
    bool Follows(const Road& road) const { return FindRoad().Get() == &road; }
    static void Describe(Type<RoadPlacement>& type);

protected:
    /// Throws for an unknown segment, or a distance beyond the ends of an open road.
    float StartDistance(const Road& road) const;
    /// The same on `line`, made from the road's segments.
    float StartDistance(const Road& road, const CentreLine& line) const;
    /// A `side` of -1 mirrors the place about the middle of the road.
    Vector3 PositionAt(const RoadPoint& point, float side = 1) const;
    Quaternion RotationAt(const RoadPoint& point, float side = 1) const;
    void Fit(Transform& transform, const RoadPoint& point) const;
};

/// Puts its object on the road above it in the hierarchy. Content writes it as the key `on_road`.
class OnRoad : public RoadPlacement {
public:
    static void Describe(Type<OnRoad>& type);

protected:
    void Follow(const Road& road) override;
    Ref<Road> FindRoad() const override;
};

/// Repeats a template along the road, leaving out the gaps. Content writes it as the key `along_road`.
class AlongRoad : public RoadPlacement {
public:
    Ref<SceneObject> Template;
    float Every = 10;        ///< m
    int Count = 0;           ///< of places; 0 goes on to the end of the road
    float EndMargin = 0;     ///< m left free at the end of an open road
    bool Alternate = false;  ///< every other copy is on the opposite side, as in a slalom
    bool BothSides = false;

    std::string Validate() const override;
    static void Describe(Type<AlongRoad>& type);

protected:
    void Follow(const Road& road) override;

private:
    void PlaceCopy(const RoadPoint& point, float side) const;

    Ref<SceneObject> _generated;
};

}  // namespace engine
