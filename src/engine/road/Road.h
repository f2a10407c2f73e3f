#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/CallbackList.h"
#include "engine/road/RoadLayout.h"
#include "engine/scene/Component.h"
#include "engine/scene/LoadBudget.h"

namespace engine {

class RoadStyle;

/// Generates a road, with its looks and colliders, from a list of segments. It is built as soon as it is created, and
/// moves with its object. Content writes it as the key `road`.
class Road : public Component {
public:
    /// Early enough that the road, and all that is placed on it, is there when the game's components are created.
    static constexpr int ExecutionOrder = -3000;

    std::vector<RoadSegment> Segments;
    Ref<RoadStyle> Style;
    bool Closed = false;  ///< a circuit

    // For the segments that do not say otherwise:
    float Width = 12;  ///< m
    std::string Surface = "asphalt";
    RoadSides Kerbs = RoadSides::Bends;
    RoadSides Barriers = RoadSides::None;
    bool Markings = true;

    /// Raised once for each call of `Refresh`, on the next frame.
    CallbackList<> RefreshFinished;
    /// Raised when the road has been built again, for whatever follows its shape.
    CallbackList<> Rebuilt;

    /// In the space of this object. It can be read before the road is created, also on a template. Throws if the
    /// world's roads have no room for its length.
    const CentreLine& Line() const { return Layout().Line; }
    float Length() const { return Line().Length(); }

    /// The middle of the road in world space.
    RoadPoint PointAt(float distance) const;
    /// How far along the road a place in the world lies; see `CentreLine::Nearest`.
    float DistanceAt(Vector3 position) const;
    float DistanceAt(Vector3 position, float around, float reach) const;
    /// Where the first segment of that name starts. "end" names the end of the road.
    std::optional<float> DistanceOf(std::string_view segmentName) const { return DistanceOf(segmentName, Line()); }
    /// The same on `line`, made from this road's segments.
    std::optional<float> DistanceOf(std::string_view segmentName, const CentreLine& line) const;
    /// The line made anew, neither kept nor counted against the world's roads: for checking, as a file loads, what is
    /// placed on a road that may only be a template. Throws for segments that make no road.
    CentreLine PlanLine() const { return CentreLine(Segments, Width, Closed); }

    /// Builds the road if that has not been done; `force` builds it anew, after a change to its fields.
    void Refresh(bool force = false);

    std::string Validate() const override;
    static void Describe(Type<Road>& type);

protected:
    void Created() override;

private:
    const RoadLayout& Layout() const;
    RoadLayout MakeLayout() const;
    std::string PlacementFault() const;
    /// Counts the length of the line about to be made against the world's roads.
    void ChargeLength() const;
    void Build();

    /// "file:line" of each segment as content wrote it; fewer, or none, for segments set by code.
    std::vector<std::string> _segmentsAt;
    mutable std::optional<RoadLayout> _layout;
    mutable Share _metres{LoadBudget::RoadInWorld};
    Ref<SceneObject> _generated;
};

}  // namespace engine
