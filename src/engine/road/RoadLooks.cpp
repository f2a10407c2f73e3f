/*
 * Turns a road layout into meshes, cut by distance into chunks that each have a lit and a glowing
 * part. Each solid stretch is walked in slices, and a `SliceBuilder` sweeps pieces of
 * cross-section from the near end of a slice to its far end. One slice number runs on through all
 * stretches, so that stripes, dashes and ribs keep their rhythm across segment joins. Supports
 * come last, each in the chunk it stands in.
 */
#include "engine/road/RoadLooks.h"

#include <algorithm>

#include "engine/math/Hash.h"
#include "engine/road/CrossSection.h"
#include "engine/road/RoadStyle.h"
#include "engine/road/RoadSupports.h"

namespace engine {
namespace {

constexpr float ChunkLength = 64;  // m
constexpr float KerbWidth = 0.8f;
constexpr float LineWidth = 0.2f;
constexpr float LaneWidth = 4;
constexpr int DashPeriod = 5;  // slices, of which the first two are painted
constexpr int TunnelRibPeriod = 5;

// Across the road from -1 to 1, then metres to the right, then metres up. These are drawn for the
// right edge, and a side of -1 mirrors them to the left.
constexpr SectionPoint Kerb[] = {{1, -KerbWidth, 0}, {1, -0.15f, 0.05f}, {1, 0, 0}};
// Open at the bottom, which lies 0.4 m below the surface.
constexpr SectionPoint Post[] = {{1, 0.16f, -0.4f}, {1, 0.16f, 0.8f}, {1, 0.32f, 0.8f}, {1, 0.32f, -0.4f}};
// The first point comes again at the end to close the outline.
constexpr SectionPoint Rail[] = {{1, 0.14f, 0.42f}, {1, 0.02f, 0.64f}, {1, 0.14f, 0.86f}, {1, 0.14f, 0.42f}};

Color Shaded(Color color, float brightness) {
    // Alpha is set back to 1, whatever the multiplication made of it.
    return (color * brightness).WithAlpha(1);
}

/// Builds one slice, about two metres, of a road. Stripes and dashes are whole slices.
class SliceBuilder {
public:
    SliceBuilder(RoadChunk& into, const RoadSlice& slice, const RoadStretch& stretch, const RoadStyle& style,
                 int number)
        : _into(into), _slice(slice), _stretch(stretch), _style(style), _number(number) {}

    /// `lanes` stays the same over a segment, so that its lines do not jump as it widens.
    void AddDeck(int lanes) const {
        // Throws for a surface the style lacks; `Road::Validate` refuses such a road beforehand.
        const RoadSurface& surface = _style.Surfaces.at(_stretch.Surface);
        const bool isMarked = _stretch.Markings && surface.Markings;
        SectionPoint left{-1, KerbWidth + LineWidth};
        for (int lane = 1; lane <= lanes; ++lane) {
            // With three lanes on a road 12 m wide, the lines fall at -1/3 and 1/3, which is 2 m
            // either side of the middle.
            const float across = Lerp(-1, 1, float(lane) / float(lanes));
            const bool isDashed = isMarked && lane < lanes && _number % DashPeriod < 2;
            // The last lane stops 1 m short of the edge, where `AddVerge` takes over.
            const SectionPoint right{across, lane == lanes ? -KerbWidth - LineWidth : -LineWidth / 2};
            const SectionPoint next{across, LineWidth / 2};
            _slice.Sweep(_into.Lit, left, right, Worn(surface, lane));
            // The strip between lanes is swept even where no dash is painted, or the deck would
            // have a slit there.
            if (lane < lanes)
                _slice.Sweep(Paint(isDashed), right, next, isDashed ? _style.Dashes : Worn(surface, lane));
            left = next;
        }
        for (const float side : {-1.0f, 1.0f}) AddVerge(surface, isMarked, side);
    }

    /// Arrowheads that point up the ramp.
    void AddRampDeck() const {
        // The colours swap with each slice, so the corners at the far end of one match the
        // triangle that begins the next, and together they make one arrowhead.
        const Color ahead = Alternating(_style.Ramp, _style.RampStripe, 1);
        const Color behind = Alternating(_style.RampStripe, _style.Ramp, 1);
        const auto near = [&](float across) { return SectionPoint{across}.On(_slice.Near); };
        const auto far = [&](float across) { return SectionPoint{across}.On(_slice.Far); };
        _into.Lit.AddFace(near(-1), far(-1), far(0), ahead);
        _into.Lit.AddFace(near(-1), far(0), near(1), behind);
        _into.Lit.AddFace(near(1), far(0), far(1), ahead);
    }

    /// A band across the whole road, where it stops or starts again.
    void AddWarningDeck() const {
        // An odd number, so that both edges get the same colour: 12 m gives 13 blocks.
        const int blocks = 2 * RoundToInt(_slice.Near.Width / 2) + 1;
        const auto edge = [blocks](int block) { return SectionPoint{Lerp(-1, 1, float(block) / float(blocks))}; };
        for (int block = 0; block < blocks; ++block)
            _slice.Sweep(_into.Lit, edge(block), edge(block + 1), block % 2 ? _style.RampStripe : _style.Ramp);
    }

    void AddSlab() const {
        for (const float side : {-1.0f, 1.0f}) {
            if (!_stretch.Tunnel)
                _slice.Sweep(_into.Lit, RoadSection::Slab[0], RoadSection::Slab[1], _style.Edge, side);
            _slice.Sweep(_into.Lit, RoadSection::Slab[1], RoadSection::Slab[2], _style.Structure, side);
        }
        _slice.Sweep(_into.Lit, RoadSection::Slab[2], RoadSection::Slab[3], _style.Structure);
    }

    void AddBarrier(float side) const {
        // A rail has no light strip, whatever the style sets.
        if (_style.Barrier == BarrierShape::Rail) return AddRail(side);
        _slice.Sweep(_into.Lit, RoadSection::Barrier, Alternating(_style.BarrierColor, _style.BarrierStripe, 2), side);
        if (_style.LightStrip)
            _slice.Sweep(_into.Glowing, {1, 0.04f, 0.6f}, {1, 0.06f, 0.76f}, *_style.LightStrip, side);
    }

    void AddTunnel(float side) const {
        using RoadSection::TunnelInside;
        const bool isRib = _number % TunnelRibPeriod == 0;
        _slice.Sweep(_into.Lit, RoadSection::TunnelOutside, isRib ? _style.Edge : _style.Structure, side);
        for (size_t i = 1; i < std::size(TunnelInside); ++i) {
            // The inside is lit by its own lamps, brightest beside each rib.
            const float glow = _number % TunnelRibPeriod == 1 || _number % TunnelRibPeriod == 4 ? 0.2f : 0.1f;
            // The glowing mesh is unlit, so the difference between faces has to be in the colour:
            // 0.7 for the first strip, 0.85 for the next.
            const Color wall = Shaded(Lerp(_style.Tunnel, _style.TunnelLight, glow), 0.55f + 0.15f * float(i));
            // Swept from each point back to the one before, so that the faces turn into the
            // tunnel.
            _slice.Sweep(_into.Glowing, TunnelInside[i], TunnelInside[i - 1], isRib ? _style.TunnelLight : wall, side);
        }
    }

private:
    void AddVerge(const RoadSurface& surface, bool isMarked, float side) const {
        // Lanes count from 1, which leaves 0 for the verges.
        const Color ground = Worn(surface, 0);
        _slice.Sweep(Paint(isMarked), {1, -KerbWidth - LineWidth}, Kerb[0], isMarked ? _style.Lines : ground, side);
        // A striped kerb at the foot of a striped wall reads as the wall's top, and a vehicle scraping along the wall
        // would seem to ride on it; the road runs to the wall's face instead.
        const bool isWalled = _stretch.HasBarrier(side) && _style.Barrier == BarrierShape::Wall;
        // Without a kerb, a flat and slightly darker strip fills the same width, so the deck still
        // reaches the edge.
        if (_stretch.HasKerb(side) && !isWalled)
            _slice.Sweep(_into.Lit, Kerb, Alternating(_style.Kerb, _style.KerbStripe, 1), side);
        else
            _slice.Sweep(_into.Lit, Kerb[0], {1}, Shaded(ground, 0.88f), side);
    }

    void AddRail(float side) const {
        _slice.Sweep(_into.Lit, Rail, _style.BarrierColor, side);
        // A post on every other slice, made as a slice of its own 0.2 m long and capped at both
        // ends.
        if (_number % 2 != 0) return;
        RoadPoint behind = _slice.Near;
        behind.Position += behind.Forward * 0.2f;
        const RoadSlice post{_slice.Near, behind};
        post.Sweep(_into.Lit, Post, _style.BarrierStripe, side);
        for (const int end : {-1, 1}) post.Cap(_into.Lit, end, Post, _style.BarrierStripe, side);
    }

    /// Patches of slightly different shade rush past and show the speed.
    Color Worn(const RoadSurface& surface, int lane) const {
        // Depends on nothing but slice and lane, so a rebuilt road keeps its patches. The factor
        // 16 keeps lanes 0 to 15 of one slice apart from those of the next. A `Patchiness` of 0.1
        // gives a brightness from 0.9 to 1.1.
        const float chance = float(MixBits(uint32_t(_number * 16 + lane)) % 256) / 255;
        return Shaded(surface.Tint, 1 + surface.Patchiness * (2 * chance - 1));
    }

    // With `slices` at 2, slices 0 and 1 take the first colour, 2 and 3 the second.
    Color Alternating(Color first, Color second, int slices) const { return _number / slices % 2 ? second : first; }
    MeshBuilder& Paint(bool isPainted) const { return isPainted && _style.GlowingLines ? _into.Glowing : _into.Lit; }

    RoadChunk& _into;
    const RoadSlice& _slice;
    const RoadStretch& _stretch;
    const RoadStyle& _style;
    int _number;
};

/// Closes whatever the neighbour at one end (-1 near, 1 far) does not carry on.
void AddEnd(MeshBuilder& into, const RoadSlice& slice, const RoadLayout& layout, const RoadStyle& style, int step) {
    using namespace RoadSection;
    const RoadStretch& stretch = layout.Stretches[slice.Near.Segment];
    const RoadStretch& neighbour = layout.Neighbour(slice.Near.Segment, step);

    // Beyond the ends of an open road the neighbour is an empty stretch, so the slab is closed
    // there as it is at a gap.
    if (!neighbour.Solid) slice.Cap(into, step, Slab, style.Edge, 1);
    for (const float side : {-1.0f, 1.0f}) {
        if (stretch.HasBarrier(side) && !neighbour.HasBarrier(side) && style.Barrier == BarrierShape::Wall)
            slice.Cap(into, step, Barrier, style.BarrierStripe, side);
        if (!stretch.Tunnel || neighbour.Tunnel) continue;
        // Pairs points of the same index on both outlines to close the wall's thickness, so the
        // two must keep matching points in the same order.
        for (size_t i = 1; i < std::size(TunnelInside); ++i) {
            const SectionPoint stone[] = {TunnelOutside[i - 1], TunnelOutside[i], TunnelInside[i], TunnelInside[i - 1]};
            slice.Cap(into, step, stone, style.Edge, side);
        }
    }
}

void AddStretch(std::vector<RoadChunk>& chunks, const RoadLayout& layout, const RoadStyle& style, size_t index,
                int& sliceNumber) {
    const RoadStretch& stretch = layout.Stretches[index];
    const auto points = layout.Line.Points(index);
    // Taken from the middle of the segment: 12 m gives 3 lanes. At least one, as `AddDeck` divides
    // by it.
    const int lanes = std::max(RoundToInt(points[points.size() / 2].Width / LaneWidth), 1);
    // The end of an open road is no gap and gets no warning band. For the first segment, `index -
    // 1` wraps round to a huge number and so fails the comparison.
    const auto meetsGap = [&](int step) {
        const bool hasNeighbour = layout.Line.IsClosed() || index + step < layout.Stretches.size();
        return hasNeighbour && !layout.Neighbour(index, step).Solid;
    };

    // Each slice spans two steps of the line, which counts on an odd number of points: five give
    // slices 0 to 2 and 2 to 4, the second being last as 2 + 3 = 5.
    for (size_t start = 0; start + 2 < points.size(); start += 2) {
        const RoadSlice slice{points[start], points[start + 2]};
        const bool isFirst = start == 0;
        const bool isLast = start + 3 == points.size();
        // Chosen by the near end, so a slice from 63 to 65 m belongs wholly to the first chunk.
        RoadChunk& chunk = chunks[size_t(slice.Near.Distance / ChunkLength)];
        const SliceBuilder builder(chunk, slice, stretch, style, sliceNumber++);

        // A ramp keeps its arrowheads even where it meets a gap.
        if (stretch.Ramp)
            builder.AddRampDeck();
        else if ((isFirst && meetsGap(-1)) || (isLast && meetsGap(1)))
            builder.AddWarningDeck();
        else
            builder.AddDeck(lanes);
        builder.AddSlab();
        for (const float side : {-1.0f, 1.0f}) {
            if (stretch.HasBarrier(side)) builder.AddBarrier(side);
            if (stretch.Tunnel) builder.AddTunnel(side);
        }
        if (isFirst) AddEnd(chunk.Lit, slice, layout, style, -1);
        if (isLast) AddEnd(chunk.Lit, slice, layout, style, 1);
    }
}

}  // namespace

std::vector<RoadChunk> BuildRoadLooks(const RoadLayout& layout, const RoadStyle& style) {
    // One more than the whole chunks, so that a support at the very end has a place too: 128 m
    // gives three, and 128 / 64 is index 2.
    std::vector<RoadChunk> chunks(size_t(layout.Line.Length() / ChunkLength) + 1);
    int sliceNumber = 0;
    for (size_t index = 0; index < layout.Stretches.size(); ++index)
        if (layout.Stretches[index].Solid) AddStretch(chunks, layout, style, index, sliceNumber);

    // All supports reach down to one level below the road's lowest point. `AddColliders` in
    // Road.cpp works out the same footing and plan, and the two must change together, or columns
    // would be hit where none is seen.
    const float footing = layout.Line.Extent().Min().y - style.SupportDepth;
    for (const RoadPoint& point : PlanSupports(layout.Line, style.SupportSpacing))
        AddSupport(chunks[size_t(point.Distance / ChunkLength)].Lit, point, footing, style.Structure);
    return chunks;
}

}  // namespace engine
