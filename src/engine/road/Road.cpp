#include "engine/road/Road.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>

#include "engine/Core.h"
#include "engine/content/Content.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBatch.h"
#include "engine/road/Generated.h"
#include "engine/road/OnRoad.h"
#include "engine/road/RoadFixtures.h"
#include "engine/road/RoadLooks.h"
#include "engine/road/RoadSolids.h"
#include "engine/road/RoadStyle.h"
#include "engine/road/RoadSupports.h"

namespace engine {
namespace {

constexpr float FixtureRange = 350;  // m

void AddColliders(Transform& holder, const RoadLayout& layout, const RoadStyle& style,
                  std::span<const PlacedFixture> fixtures) {
    RoadSolids solids = BuildRoadSolids(layout);
    for (auto& [surface, triangles] : solids.Surfaces) {
        const LoadBudget::Asker asker(style, "Surfaces");
        AddGeneratedCollider(holder, surface, style.Surfaces.at(surface).Template, triangles.Build());
    }
    for (const PlacedFixture& fixture : fixtures) style.FixturePost.AddTo(solids.Walls, fixture.Placement);
    // What runs off the road and on below it meets the columns and beams that hold it up, as they are drawn: a
    // motorcycle that ran off where a barrier ended went on under the road and through a column.
    const float footing = layout.Line.Extent().Min().y - style.SupportDepth;
    for (const RoadPoint& point : PlanSupports(layout.Line, style.SupportSpacing))
        AddSupport(solids.Walls, point, footing, style.Structure);
    const LoadBudget::Asker asker(style, "WallTemplate");
    if (!solids.Walls.IsEmpty()) AddGeneratedCollider(holder, "walls", style.WallTemplate, solids.Walls.Build());
}

void AddLooks(MeshBatch& batch, const RoadLayout& layout, const RoadStyle& style,
              std::span<const PlacedFixture> fixtures) {
    const Ref<Material> glow = Content::Create<Material>(&batch);
    glow->Unlit = true;
    for (RoadChunk& chunk : BuildRoadLooks(layout, style)) {
        batch.AddOwn(chunk.Lit.Build());
        batch.AddOwn(chunk.Glowing.Build(), glow);
    }
    for (const PlacedFixture& fixture : fixtures)
        batch.Add(fixture.Model, fixture.Placement, Color::White, FixtureRange);
}

}  // namespace

void Road::Describe(Type<Road>& type) {
    type.ObjectKey("road").ExecutionOrder(ExecutionOrder).MarksLevel();
    type.Field("segments", &Road::Segments);
    // Read through a notation of the same name, which remembers where each segment was written: a segment that makes
    // no road is refused at its own line.
    type.Notation("segments", [](Road& road, const Node& node, Reader& reader) {
        Codec<std::vector<RoadSegment>>::Read(road.Segments, node, reader);
        const std::size_t written = node.IsList() ? node.AsList().size() : 0;
        // Those appended to keep their lines; any set by code have none.
        road._segmentsAt.resize(road.Segments.size() - std::min(written, road.Segments.size()));
        if (node.IsList()) {
            for (const Node& segment : node.AsList()) road._segmentsAt.push_back(segment.Where());
        }
    });
    type.Field("style", &Road::Style).Needed();
    type.Field("closed", &Road::Closed);
    type.Field("width", &Road::Width, RoadWidths);
    type.Field("surface", &Road::Surface);
    type.Field("kerbs", &Road::Kerbs);
    type.Field("barriers", &Road::Barriers);
    type.Field("markings", &Road::Markings);
}
ENGINE_REGISTER(Road);

std::string Road::Validate() const {
    try {
        const RoadLayout layout = MakeLayout();
        if (!Style) return "a road needs a style";
        // What is placed from a segment's start names it, and only the first of a name, or the end, could be reached.
        for (std::size_t index = 0; index < Segments.size(); ++index) {
            const std::string& name = Segments[index].Name;
            const auto first = std::ranges::find(Segments, name, &RoadSegment::Name);
            if (name.empty() || (name != "end" && first == Segments.begin() + std::ptrdiff_t(index))) continue;
            const std::string fault = name == "end" ? "a segment cannot be named 'end', which names the end of the road"
                                                    : fmt::format("two segments are named '{}'", name);
            throw SegmentFault(index, fmt::format("road segment {}: {}", index + 1, fault));
        }
        for (const RoadStretch& stretch : layout.Stretches)
            if (!Style->Surfaces.contains(stretch.Surface))
                return fmt::format("the road's style has no surface '{}'", stretch.Surface);
        return PlacementFault();
    } catch (const SegmentFault& fault) {
        if (fault.Index < _segmentsAt.size() && !_segmentsAt[fault.Index].empty())
            return fmt::format("{}: {}", _segmentsAt[fault.Index], fault.what());
        return fault.what();
    } catch (const std::invalid_argument& fault) {
        return fault.what();
    }
}

// A place written in the road's own file is checked as its line is read. One that a template put below the road, as a
// level's course places its finish, met no road in its own file, and so is checked here, naming its line.
std::string Road::PlacementFault() const {
    const auto fileOf = [](const std::string* at) {
        return at ? std::string_view(*at).substr(0, at->rfind(':')) : std::string_view();
    };
    std::optional<CentreLine> line;
    for (const Ref<RoadPlacement>& placement : GetTransform().FindAllInChildren<RoadPlacement>(Inactive::Include)) {
        if (!placement->DeclaredAt() || fileOf(placement->DeclaredAt()) == fileOf(DeclaredAt()) ||
            !placement->Follows(*this))
            continue;
        if (!line) line.emplace(PlanLine());
        if (std::string fault = placement->FaultOn(*this, *line); !fault.empty())
            return fmt::format("{} ({})", fault, *placement->DeclaredAt());
    }
    return {};
}

RoadPoint Road::PointAt(float distance) const {
    const Transform& transform = GetTransform();
    RoadPoint point = Line().At(distance);
    point.Position = transform.TransformPoint(point.Position);
    for (Vector3* axis : {&point.Forward, &point.Right, &point.Up}) *axis = transform.TransformDirection(*axis);
    return point;
}

float Road::DistanceAt(Vector3 position) const {
    return Line().Nearest(GetTransform().InverseTransformPoint(position));
}

float Road::DistanceAt(Vector3 position, float around, float reach) const {
    return Line().Nearest(GetTransform().InverseTransformPoint(position), around, reach);
}

std::optional<float> Road::DistanceOf(std::string_view segmentName, const CentreLine& line) const {
    if (segmentName == "end") return line.Length();
    const auto found = std::ranges::find(Segments, segmentName, &RoadSegment::Name);
    if (found == Segments.end()) return std::nullopt;
    return line.Points(size_t(found - Segments.begin())).front().Distance;
}

void Road::Refresh(bool force) {
    // Asked for first, so that nobody waits for ever on a road that fails to build.
    CallAfter(NextFrame(), {this, [this] { RefreshFinished.Invoke(); }});
    if (_generated && !force) return;
    RunGuarded([this] {
        ChargeLength();
        _layout = MakeLayout();
        Build();
        Rebuilt.Invoke();
    });
}

void Road::Created() {
    if (!_generated) Build();
}

const RoadLayout& Road::Layout() const {
    if (!_layout) {
        ChargeLength();
        _layout = MakeLayout();
    }
    return *_layout;
}

void Road::ChargeLength() const {
    // Counted from the segments before the line is made, so that a road with no room costs nothing to refuse. A road
    // longer than any may be is refused as its line is made.
    double metres = 0;
    for (const RoadSegment& segment : Segments) metres += segment.PlanLength();
    const bool possible = metres >= 0 && metres <= LoadBudget::LongestRoad;
    _metres.Set(std::size_t(possible ? std::ceil(metres) : LoadBudget::LongestRoad), "this road");
}

RoadLayout Road::MakeLayout() const {
    RoadLayout layout{CentreLine(Segments, Width, Closed)};
    for (const RoadSegment& segment : Segments) {
        RoadStretch& stretch = layout.Stretches.emplace_back(RoadStretch{.Surface = segment.Surface.value_or(Surface)});
        if (segment.Gap) continue;
        stretch.Solid = true;
        stretch.Ramp = segment.Ramp > 0;
        stretch.Tunnel = segment.Tunnel;
        stretch.Markings = segment.Markings.value_or(Markings);
        for (const float side : {-1.0f, 1.0f}) {
            stretch.Kerbs[side > 0] = segment.Includes(segment.Kerbs.value_or(Kerbs), side);
            stretch.Barriers[side > 0] = !segment.Tunnel && segment.Includes(segment.Barriers.value_or(Barriers), side);
        }
    }
    return layout;
}

void Road::Build() {
    const RoadLayout& layout = Layout();  // first, so that a road refused makes nothing
    Transform& holder = RenewGenerated(_generated, "Road", GetTransform());
    const std::vector<PlacedFixture> fixtures = PlaceRoadFixtures(layout, *Style);
    AddColliders(holder, layout, *Style, fixtures);
    AddLooks(*_generated->Add<MeshBatch>(), layout, *Style, fixtures);
}

}  // namespace engine
