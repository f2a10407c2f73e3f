#include "engine/render/ClearView.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/Core.h"
#include "engine/math/Plane.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Sightline.h"

namespace engine {
namespace {

constexpr float HighestLook = 70;      // degrees down onto the target
constexpr float LowestLook = 3;        // degrees down onto the target
constexpr float NearestCorner = 0.3f;  // m in front of the lens, for a target that it frames
constexpr float SameLens = 0.01f;      // of shift and zoom: a lens that has as good as settled
constexpr float TiltRoom = 0.08f;      // of the picture's height, kept free above and below a target looked past
constexpr float FarthestShare = 1.3f;  // of the distance asked for: the farthest that a search tries

bool Meets(const ViewOfTarget& view, Vector3 from, Vector3 to) {
    const Vector3 line = to - from;
    const float length = line.Length();
    if (length < 1e-4f) return false;
    return FirstDrawnAlong({from, line / length}, length, view.Layers, view.Target).has_value();
}

/// As above, against what was gathered round the lines.
bool Meets(const DrawnIn& drawn, Vector3 from, Vector3 to) {
    const Vector3 line = to - from;
    const float length = line.Length();
    if (length < 1e-4f) return false;
    return drawn.FirstAlong({from, line / length}, length).has_value();
}

/// Where it would stand round the aim, `yaw` and `pitch` degrees from `eye`, `distance` m from the aim.
Vector3 Around(const ViewOfTarget& view, Vector3 eye, float yaw, float pitch, float distance) {
    const Vector3 away = eye - view.Aim;
    const float length = std::max(away.Length(), 1e-3f);
    const float heading = std::atan2(away.x, away.z) * Rad2Deg + yaw;
    const float down = std::asin(Clamp(away.y / length, -1, 1)) * Rad2Deg;
    const float look = Clamp(down + pitch, LowestLook, HighestLook) * Deg2Rad;
    const Vector3 direction(std::cos(look) * std::sin(heading * Deg2Rad), std::sin(look),
                            std::cos(look) * std::cos(heading * Deg2Rad));
    return view.Aim + direction * distance;
}

}  // namespace

ViewOfTarget ViewOfTarget::Shifted(Vector3 shift) const {
    ViewOfTarget shifted = *this;
    shifted.Box.Center += shift;
    shifted.Aim += shift;
    return shifted;
}

namespace {

/// The camera's axes, looking at the aim from `eye`.
struct Axes {
    Vector3 Ahead;
    Vector3 Right;
    Vector3 Up;
};

Axes AxesFrom(const ViewOfTarget& view, Vector3 eye) {
    const Vector3 ahead = (view.Aim - eye).Normalized();
    const Vector3 right = Cross(Vector3::Up, ahead).Normalized();
    return {ahead, right, Cross(ahead, right)};
}

/// Where the line through the point `seen` of the viewport reaches the target's depth.
Vector3 StripEnd(const ViewOfTarget& view, Vector3 eye, Vector2 seen) {
    const Axes axes = AxesFrom(view, eye);
    const float depth = Dot(view.Box.Center - eye, axes.Ahead);
    const float halfSlope = std::tan(view.FieldOfView * view.Margin * Deg2Rad / 2);
    const Vector2 half(halfSlope * view.Aspect, halfSlope);
    const Vector2 slope = Scale((seen - view.LensShift) * 2 - Vector2::One, half);
    // Each line runs to that depth, wherever it points across the picture.
    return eye + (axes.Ahead + axes.Right * slope.x + axes.Up * slope.y) * depth;
}

/// What may show across the picture: the ground that the target stands on, kerbs and barriers lower than `LowScenery`
/// above its foot, and ground facing up no higher than its top. A face turned away, as the far side of a hump, is not
/// drawn, and the volume that the picture takes in leaves it out.
SightFilter GroundOf(const ViewOfTarget& view) {
    return [foot = view.Box.Min().y, top = view.Box.Max().y](const DrawnHit& hit) {
        return hit.Point.y - foot < ViewOfTarget::LowScenery ||
               (hit.Normal.y > CutAway::GroundFacing && hit.Point.y < top);
    };
}

/// Whether nothing drawn that `ground` does not pass over lies in `part` of the viewport, up to the target's depth.
bool IsPartClear(const ViewOfTarget& view, Vector3 eye, const DrawnIn& drawn, const Rect& part,
                 const SightFilter& ground) {
    const Axes axes = AxesFrom(view, eye);
    const std::array<Vector3, 4> corners{
        StripEnd(view, eye, part.Min()), StripEnd(view, eye, Vector2(part.Max().x, part.y)),
        StripEnd(view, eye, part.Max()), StripEnd(view, eye, Vector2(part.x, part.Max().y))};
    const Vector3 middle = (corners[0] + corners[2]) / 2;
    std::array<Plane, 6> planes{Plane::Through(eye, axes.Ahead), Plane::Through(middle, -axes.Ahead)};
    for (int side = 0; side < 4; ++side) {
        Vector3 normal = Cross(corners[side] - eye, corners[(side + 1) % 4] - eye);
        if (Dot(normal, middle - eye) < 0) normal = -normal;
        planes[2 + side] = Plane::Through(eye, normal);
    }
    return !drawn.AnyWithin(planes, eye, ground);
}

/// Whether nothing drawn crosses the picture's unhidden part, up to the target's depth: the volume that it shows there
/// is tested whole, so that no edge of a deck nor a post slips between lines of sight.
bool IsStripClear(const ViewOfTarget& view, Vector3 eye, const DrawnIn& drawn) {
    return view.Seen.width <= 0 || view.Seen.height <= 0 || IsPartClear(view, eye, drawn, view.Seen, GroundOf(view));
}

/// Takes in what the unhidden part of the picture shows, up to the target's depth.
void TakeInStrip(Bounds& region, const ViewOfTarget& view, Vector3 eye) {
    for (const Vector2 corner : {view.Seen.Min(), view.Seen.Max(), Vector2(view.Seen.x, view.Seen.Max().y),
                                 Vector2(view.Seen.Max().x, view.Seen.y)})
        region.Encapsulate(StripEnd(view, eye, corner));
}

/// Where the target's box spans from `eye`, across the viewport and up it, in shares of it with the lens as it was
/// made.
struct Span {
    float Least = Infinity;
    float Most = -Infinity;
    float Lowest = Infinity;
    float Highest = -Infinity;
};

/// As above, or none where a corner of the box comes too near the lens, or behind it.
std::optional<Span> SpanFrom(const ViewOfTarget& view, Vector3 eye) {
    const Axes axes = AxesFrom(view, eye);
    const float ownHalf = std::tan(view.FieldOfView * Deg2Rad / 2) * view.Zoom;
    Span span;
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vector3 away = view.Box.Center + Scale(view.Box.Extents, sign) - eye;
        const float depth = Dot(away, axes.Ahead);
        if (depth <= NearestCorner) return std::nullopt;
        const float x = 0.5f + 0.5f * Dot(away, axes.Right) / (depth * ownHalf * view.Aspect);
        const float y = 0.5f + 0.5f * Dot(away, axes.Up) / (depth * ownHalf);
        span = {std::min(span.Least, x), std::max(span.Most, x), std::min(span.Lowest, y), std::max(span.Highest, y)};
    }
    return span;
}

/// Whether the lens, once settled at `eye`, shows the whole target inside the strip, off the panel beside it, and
/// inside the top and the bottom of the picture: too near, the target is wider or taller than the strip even at the
/// smallest zoom, and is cut off at an edge or goes behind the panel.
bool FitsStrip(const ViewOfTarget& view, Vector3 eye) {
    if (!view.Framing || view.Seen.width <= 0) return true;
    const std::optional<Span> span = SpanFrom(view, eye);
    if (!span || span->Most <= span->Least) return false;
    const LensFraming& framing = *view.Framing;
    const LensFraming::Lens lens = framing.For(span->Least, span->Most, span->Lowest, span->Highest);
    const auto shown = [&](float share) { return 0.5f + lens.Zoom * (share - 0.5f); };
    // It takes no more of the strip than the lens lets it: the vehicle moves on, and the chase view with it, before
    // the picture is drawn, and one that filled the strip to its edges would be cut off there.
    if ((span->Most - span->Least) * lens.Zoom > framing.Fill * framing.Strip.width + 1e-4f) return false;
    return shown(span->Least) + lens.Shift >= framing.Strip.x &&
           shown(span->Most) + lens.Shift <= framing.Strip.Max().x && shown(span->Lowest) >= 0 &&
           shown(span->Highest) <= 1;
}

/// The view from `eye` once the lens has settled there, or none where it settles as it is.
std::optional<ViewOfTarget> Settled(const ViewOfTarget& view, Vector3 eye) {
    if (!view.Framing) return std::nullopt;
    const float ownHalf = std::tan(view.FieldOfView * Deg2Rad / 2) * view.Zoom;  // of the lens as it was made
    LensFraming::Lens lens;
    // The lens sets no shift for a target that it cannot see whole.
    if (const std::optional<Span> span = SpanFrom(view, eye); span && span->Most > span->Least)
        lens = view.Framing->For(span->Least, span->Most, span->Lowest, span->Highest);
    if (std::abs(lens.Shift - view.LensShift.x) < SameLens && std::abs(lens.Zoom - view.Zoom) < SameLens)
        return std::nullopt;
    ViewOfTarget settled = view;
    settled.FieldOfView = Camera::AngleThrough(ownHalf, lens.Zoom);
    settled.Zoom = lens.Zoom;
    settled.LensShift.x = lens.Shift;
    settled.Seen = view.Framing->Strip;
    return settled;
}

}  // namespace

namespace {

/// Round every line that the test of `eye` casts, with the lens as it is now and as it settles there.
Bounds RegionOfLines(const ViewOfTarget& view, Vector3 eye, const std::optional<ViewOfTarget>& settled) {
    Bounds region{eye, Vector3::One * ViewOfTarget::Room};
    region.Encapsulate(view.Box);
    TakeInStrip(region, view, eye);
    if (settled) TakeInStrip(region, *settled, eye);
    return region;
}

/// Whether the lens at `eye` would stand within `Room` of something drawn.
bool Cramped(const DrawnIn& drawn, Vector3 eye) {
    return std::ranges::any_of(
        std::array{Vector3::Right, Vector3::Left, Vector3::Up, Vector3::Down, Vector3::Forward, Vector3::Back},
        [&](Vector3 side) { return Meets(drawn, eye, eye + side * ViewOfTarget::Room); });
}

/// Of the lines from `eye` to the target's top, in the middle and towards its corners, how many meet something and
/// how many are cast; lower down, a line may meet the ground that it lies on, or that a sunken wheel has gone into. A
/// corner of the upright box that the middle does not see lies in a post or a pillar that the target brushes past,
/// not on the target, and is not looked at. With `first`, it stops at the first line that meets something.
std::pair<int, int> LinesToTop(const ViewOfTarget& view, Vector3 eye, const DrawnIn& drawn, bool first) {
    int met = 0;
    int cast = 0;
    const Vector3 middle(view.Box.Center.x, view.Box.Max().y - ViewOfTarget::TopDepth, view.Box.Center.z);
    for (int point = 0; point < 5 && !(first && met > 0); ++point) {
        const Vector3 sign(point & 1 ? 0.6f : -0.6f, 0, point & 2 ? 0.6f : -0.6f);
        const Vector3 seen = middle + (point < 4 ? Scale(view.Box.Extents, sign) : Vector3::Zero);
        if (point < 4 && Meets(drawn, middle, seen)) continue;
        ++cast;
        if (Meets(drawn, eye, seen)) ++met;
    }
    return {met, cast};
}

/// Whether the view from `eye` is clear, against `drawn`, which holds what is drawn round all its lines.
bool IsClearOf(const ViewOfTarget& view, Vector3 eye, const std::optional<ViewOfTarget>& settled,
               const DrawnIn& drawn) {
    if (Cramped(drawn, eye) || LinesToTop(view, eye, drawn, true).first > 0) return false;
    // The picture shows what the lens has now, and eases to what it settles on there: both stay clear.
    return IsStripClear(view, eye, drawn) && (!settled || IsStripClear(*settled, eye, drawn));
}

/// Of the picture, the share that what `ground` does not pass over crosses in `part` of it, which takes `share` of the
/// unhidden part, up to the target's depth: a part that is not clear is cut in four, down to a sixty-fourth of the
/// whole, and each piece is tested whole, so that no edge of a deck nor a post slips between lines of sight. It
/// stops counting once the share reaches `within`.
float CoverIn(const ViewOfTarget& view, Vector3 eye, const DrawnIn& drawn, const Rect& part, float share,
              const SightFilter& ground, float within) {
    constexpr float Finest = 1.0f / 64;
    if (IsPartClear(view, eye, drawn, part, ground)) return 0;
    if (share <= Finest) return share;
    const Vector2 half(part.width / 2, part.height / 2);
    float cover = 0;
    for (int quarter = 0; quarter < 4 && cover < within; ++quarter) {
        const Rect piece{part.x + half.x * float(quarter & 1), part.y + half.y * float(quarter >> 1), half.x, half.y};
        cover += CoverIn(view, eye, drawn, piece, share / 4, ground, within - cover);
    }
    return cover;
}

/// Of the picture's unhidden part, up to the target's depth, the share that what may not show there crosses, counted
/// up to `within`.
float StripCover(const ViewOfTarget& view, Vector3 eye, const DrawnIn& drawn, float within) {
    if (view.Seen.width <= 0 || view.Seen.height <= 0 || within <= 0) return 0;
    return CoverIn(view, eye, drawn, view.Seen, 1, GroundOf(view), within);
}

/// As `CoverOf`, against `drawn`, which holds what is drawn round all its lines.
std::optional<float> CoverOfIn(const ViewOfTarget& view, Vector3 eye, const std::optional<ViewOfTarget>& settled,
                               const DrawnIn& drawn, float within) {
    if (Cramped(drawn, eye)) return std::nullopt;
    // A line to the target that meets something counts for a fifth or more: below that, the first is enough.
    const bool first = within <= 0.2f;
    const auto [met, cast] = LinesToTop(view, eye, drawn, first);
    if (first && met > 0) return within;
    const float hidden = cast > 0 ? float(met) / cast : 0;
    // The picture shows what the lens has now, and eases to what it settles on there.
    float strip = StripCover(view, eye, drawn, within - hidden);
    if (settled) strip = std::max(strip, StripCover(*settled, eye, drawn, within - hidden));
    return hidden + strip;
}

}  // namespace

bool IsClear(const ViewOfTarget& view, Vector3 eye) {
    // It needs no lines, and turns away most of the places that a search tries near the target.
    if (!FitsStrip(view, eye)) return false;
    // Every line lies round the lens, the target or the picture's unhidden part, as it is now and as it settles:
    // what is drawn there is gathered once for them all.
    const std::optional<ViewOfTarget> settled = Settled(view, eye);
    return IsClearOf(view, eye, settled, DrawnIn(RegionOfLines(view, eye, settled), view.Layers, view.Target));
}

bool IsClear(const ViewOfTarget& view, Vector3 eye, const DrawnIn& around) {
    if (!FitsStrip(view, eye)) return false;
    const std::optional<ViewOfTarget> settled = Settled(view, eye);
    const Bounds region = RegionOfLines(view, eye, settled);
    if (around.Holds(region)) return IsClearOf(view, eye, settled, around);
    return IsClearOf(view, eye, settled, DrawnIn(region, view.Layers, view.Target));
}

std::optional<float> CoverOf(const ViewOfTarget& view, Vector3 eye, const DrawnIn& around, float within) {
    if (!FitsStrip(view, eye)) return std::nullopt;
    const std::optional<ViewOfTarget> settled = Settled(view, eye);
    const Bounds region = RegionOfLines(view, eye, settled);
    if (around.Holds(region)) return CoverOfIn(view, eye, settled, around, within);
    return CoverOfIn(view, eye, settled, DrawnIn(region, view.Layers, view.Target), within);
}

namespace {

/// A place to try, and what it would look at from there.
struct Place {
    Vector3 Position;
    Vector3 Aim;
    float Change = 0;  ///< how far it is from where the camera would stand, in degrees' worth
};

/// Never so near that the lens, at the most that it takes in, cannot show the whole target beside a panel: after a
/// crash the chase view may have come in close to the vehicle.
float FittingDistance(const ViewOfTarget& view) {
    return view.Framing
               ? view.Framing->FittingDistance(view.Box.Extents.Length(),
                                               std::tan(view.FieldOfView * Deg2Rad / 2) * view.Zoom, view.Aspect)
               : 0;
}

/// The places round the aim of `view`, `share` of `distance` from it, in the ways that `eye` may go round.
template <typename Add>
void AddAround(const ViewOfTarget& view, Vector3 eye, float distance, float share, Add add) {
    // The last looks as low as it may from however high the camera stood: against a bank or a road face that
    // rises beside the target, only a low look from the open side leaves it behind the target's depth.
    for (const float pitch : {0.0f, 15.0f, 30.0f, 45.0f, 60.0f, -10.0f, -25.0f, -45.0f, -HighestLook}) {
        for (const float yaw : {0.0f, 20.0f, -20.0f, 40.0f, -40.0f, 65.0f, -65.0f, 90.0f, -90.0f, 120.0f, -120.0f,
                                150.0f, -150.0f, 180.0f}) {
            add(Around(view, eye, yaw, pitch, distance * share),
                std::abs(yaw) + std::abs(pitch) * 1.5f + std::abs(share - 1) * 60);
        }
    }
}

/// The first of `places`, by their change, that `isClear` accepts, preferably one that the camera reaches from `from`
/// without going through anything.
std::optional<ClearPlace> FirstClear(const ViewOfTarget& view, std::vector<Place>& places, Vector3 from,
                                     const std::function<bool(Vector3, Vector3)>& isClear) {
    std::ranges::stable_sort(places, {}, &Place::Change);
    // A clear place that the way to crosses something is a cut; a few more are tried for one that is not.
    constexpr int TriedAfterACut = 24;
    std::optional<ClearPlace> cut;
    int tried = 0;
    for (const Place& place : places) {
        if (cut && ++tried > TriedAfterACut) break;
        if (!isClear(place.Position, place.Aim)) continue;
        if (!Meets(view, from, place.Position)) return ClearPlace{place.Position, place.Aim};
        if (!cut) cut = ClearPlace{place.Position, place.Aim, true};
    }
    return cut;
}

}  // namespace

Bounds SearchRegion(const ViewOfTarget& view, float distance, Vector3 reach) {
    // Every place stands round the aim, no farther from it than the farthest tried, and its strip ends at the
    // target's depth, across a picture that is at its widest where the lens settles at its smallest zoom and its
    // largest shift.
    const float farthest = std::max(distance, FittingDistance(view)) * FarthestShare;
    const float depth = farthest + Distance(view.Aim, view.Box.Center);
    const float halfSlope = std::tan(view.FieldOfView * view.Margin * Deg2Rad / 2) *
                            (view.Framing ? std::max(1.0f, view.Zoom / view.Framing->SmallestZoom) : 1.0f);
    const float shift = view.Framing ? view.Framing->LargestShift : std::abs(view.LensShift.x);
    const float across = halfSlope * view.Aspect * (1 + 2 * shift);
    const float lines = std::max(farthest + ViewOfTarget::Room,
                                 farthest + depth * std::sqrt(1 + across * across + halfSlope * halfSlope));
    Bounds region{view.Aim, Vector3::One * lines};
    region.Encapsulate(view.Box);
    region.Encapsulate(Bounds{region.Center + reach, region.Extents});
    return region;
}

namespace {

/// The places that look at the aim of `view` from round it, at `distance` or a little further.
std::vector<Place> PlacesLookingAt(const ViewOfTarget& view, Vector3 eye, float distance) {
    std::vector<Place> places;
    const float fitting = FittingDistance(view);
    distance = std::max(distance, fitting);
    // Nearer and lower only after all else: the target grows in the room beside a panel. Under a bridge's deck they
    // are what keeps the deck out of the top of the picture.
    for (const float share : {1.0f, FarthestShare, 0.75f}) {
        if (distance * share < fitting) continue;
        AddAround(view, eye, distance, share, [&](Vector3 at, float change) {
            places.push_back({at, view.Aim, change});
        });
    }
    return places;
}

/// The places round the aim of `view`, also nearer, that look past it, above or below.
std::vector<Place> PlacesLookingPast(const ViewOfTarget& view, Vector3 eye, float distance) {
    std::vector<Place> places;
    distance = std::max(distance, FittingDistance(view));
    const float halfSlope = std::tan(view.FieldOfView * Deg2Rad / 2);
    // Nearer than the lens can show the target from however it lies, too, where it shows whole as it lies: low under
    // a deck, only a place near the target looks down at it with the top of the picture below the deck.
    for (const float share : {1.0f, 0.8f, 0.65f, FarthestShare}) {
        AddAround(view, eye, distance, share, [&](Vector3 at, float change) {
            const Vector3 ahead = (view.Aim - at).Normalized();
            Vector3 up = Cross(ahead, Cross(Vector3::Up, ahead).Normalized());
            if (up.y < 0) up = -up;
            // Where the target's middle shows up the picture, as a share of its height from the bottom.
            for (const float height : {0.3f, 0.7f}) {
                const float slope = (0.5f - height) * 2 * halfSlope;
                const Vector3 looking = (ahead + up * slope).Normalized();
                ViewOfTarget tilted = view;
                tilted.Aim = at + looking * Distance(at, view.Aim);
                // The lens eases to what it settles on, and the target moves on meanwhile: it shows whole, top and
                // bottom, with the lens as it is, without the lens having to take in more.
                const std::optional<Span> span = SpanFrom(tilted, at);
                const auto shown = [&](float share) { return 0.5f + view.Zoom * (share - 0.5f); };
                if (!span || shown(span->Lowest) < TiltRoom || shown(span->Highest) > 1 - TiltRoom) continue;
                places.push_back({at, tilted.Aim, change + std::abs(height - 0.5f) * 100});
            }
        });
    }
    return places;
}

}  // namespace

std::optional<ClearPlace> FindClearPlace(const ViewOfTarget& view, Vector3 eye, float distance, Vector3 from,
                                         const std::function<bool(Vector3)>& isClear) {
    std::vector<Place> places = PlacesLookingAt(view, eye, distance);
    return FirstClear(view, places, from, [&](Vector3 at, Vector3) { return isClear(at); });
}

std::optional<ClearPlace> FindTiltedPlace(const ViewOfTarget& view, Vector3 eye, float distance, Vector3 from,
                                          const std::function<bool(Vector3, Vector3)>& isClear) {
    std::vector<Place> places = PlacesLookingPast(view, eye, distance);
    return FirstClear(view, places, from, isClear);
}

int LeastCoveredBudget(float seconds) {
    constexpr float PerSecond = 1200;
    constexpr int Most = 40;
    return std::clamp(static_cast<int>(std::lround(PerSecond * seconds)), 1, Most);
}

std::optional<ClearPlace> FindLeastCoveredPlace(const ViewOfTarget& view, Vector3 eye, Vector3 aim, float distance,
                                                Vector3 from, const DrawnIn& around, SpreadSearch* spread) {
    const auto coverOf = [&](Vector3 at, Vector3 looking, float within) {
        ViewOfTarget seen = view;
        seen.Aim = looking;
        return CoverOf(seen, at, around, within);
    };
    float below = coverOf(eye, aim, Infinity).value_or(Infinity);
    std::vector<Place> places = PlacesLookingAt(view, eye, distance);
    std::ranges::move(PlacesLookingPast(view, eye, distance), std::back_inserter(places));
    std::ranges::stable_sort(places, {}, &Place::Change);
    // Of places as little covered, the nearest is kept: the camera moves no further than it gains by. Each is counted
    // only as far as it could still be less covered than the least so far.
    std::optional<ClearPlace> least;
    for (const Place& place : places) {
        if (spread && !spread->Takes()) continue;
        const std::optional<float> cover = coverOf(place.Position, place.Aim, below);
        if (!cover || *cover >= below) continue;
        below = *cover;
        least = ClearPlace{place.Position, place.Aim, Meets(view, from, place.Position), below};
        if (below <= 0) break;
    }
    if (spread) spread->Unfinished(least.has_value());
    return least;
}

}  // namespace engine
