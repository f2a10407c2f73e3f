/*
 * Builds the sky as one triangle list of directions seen from the origin, with all its colours
 * worked out per vertex. The gradient goes in first, then a new batch takes stars, sun and clouds,
 * each covering what came before. Everything takes its shade from the same function of direction,
 * or fades to alpha 0 at its rim, so no textures are needed. The random seeds are fixed, so equal
 * atmospheres give equal skies.
 */
#include "engine/render/pipeline/SkyDome.h"

#include <algorithm>
#include <initializer_list>

#include "engine/math/Random.h"

namespace engine {
namespace {

// The atmosphere's 0..1 settings scale these two limits, rounding down: 0.5 gives 18 clouds and
// 350 stars.
constexpr int MostClouds = 36;
constexpr int MostStars = 700;

// Both angles are in degrees. The pitch is negated so that a positive elevation looks up.
Vector3 Direction(float elevation, float heading) {
    return Quaternion::FromEuler(-elevation, heading, 0) * Vector3::Forward;
}

// The fog colour fills everything below the horizon and fades quickly above it: its share is about
// 0.62 at a height of 0.1 and 0.04 at 0.5. The sun's glow starts from 0 at the horizon and is
// complete at a height of 1/12, which avoids a seam there.
Color SkyColorAt(const Atmosphere& atmosphere, Vector3 direction) {
    if (direction.y <= 0) return atmosphere.FogColor;
    const Color gradient = Lerp(atmosphere.SkyColor, atmosphere.FogColor, std::pow(1 - direction.y, 4.5f));
    // Without the lower limit of 0 the even power would make a second glow opposite the sun, as -1
    // to the tenth is 1.
    const float nearSun = std::pow(std::max(Dot(direction, atmosphere.ToSun()), 0.0f), 10.0f);
    const float glow = atmosphere.SunSize > 0 ? 0.45f * Clamp01(atmosphere.SunIntensity) : 0;
    return Lerp(gradient, atmosphere.SunColor, nearSun * glow * Clamp01(direction.y * 12));
}

/// Joins the last `count` vertices to the `count` before them with a closed band of quads.
void JoinRings(TriangleList& list, uint32_t count) {
    // The list must hold at least two rings by now, or these unsigned indices wrap around.
    const auto outer = static_cast<uint32_t>(list.Vertices.size()) - count;
    const uint32_t inner = outer - count;
    for (uint32_t i = 0; i < count; ++i) {
        // The last vertex joins the first again, which closes the band.
        const uint32_t next = (i + 1) % count;
        list.AddQuad(inner + i, outer + i, outer + next, inner + next);
    }
}

void AddGradient(TriangleList& list, const Atmosphere& atmosphere) {
    constexpr uint32_t sides = 32;
    // The rings crowd together near the horizon, where the colour changes fastest, because it is
    // merely interpolated between them. At -90 and 90 a ring shrinks to a point and its quads to
    // triangles.
    for (const float elevation : {-90.f, 0.f, 2.f, 4.5f, 7.5f, 11.f, 15.f, 20.f, 26.f, 34.f, 44.f, 56.f, 72.f, 90.f}) {
        for (uint32_t side = 0; side < sides; ++side) {
            const Vector3 direction = Direction(elevation, 360.0f * side / sides);
            list.AddVertex(direction, {}, SkyColorAt(atmosphere, direction));
        }
        // The first ring has nothing to join. This counts on the list being empty at the start.
        if (list.Vertices.size() > sides) JoinRings(list, sides);
    }
}

void AddStars(TriangleList& list, const Atmosphere& atmosphere) {
    // Each star takes three numbers from the sequence, so raising the setting adds stars without
    // moving those already there.
    Random random(7);
    for (int star = 0; star < static_cast<int>(Clamp01(atmosphere.Stars) * MostStars); ++star) {
        // This is the sine of the elevation. Even steps of it cover equal areas of a sphere, so
        // the stars do not crowd at the zenith.
        const float height = random.Range(0.05f, 1.0f);
        const Quaternion facing = Quaternion::FromEuler(-std::asin(height) * Rad2Deg, random.Range(0.0f, 360.0f), 0);
        // The cube makes bright stars rare: a draw of 0.5 gives 0.125.
        const float brightness = std::pow(random.Value(), 3.0f);
        const float size = Lerp(0.002f, 0.0042f, brightness);
        const Color color = Color(0.9f, 0.94f, 1).WithAlpha(Lerp(0.55f, 1.2f, brightness) * Clamp01(height * 4));

        // A star is a diamond of four triangles, from a lit centre to clear tips, which gives it a
        // soft edge.
        const uint32_t center = list.AddVertex(facing * Vector3::Forward, {}, color);
        for (const Vector2 tip : {Vector2::Up, Vector2::Right, Vector2::Down, Vector2::Left})
            list.AddVertex(facing * Vector3(tip * size, 1), {}, color.WithAlpha(0));
        for (uint32_t tip = 0; tip < 4; ++tip) list.AddTriangle(center, center + 1 + tip, center + 1 + (tip + 1) % 4);
    }
}

void AddSun(TriangleList& list, const Atmosphere& atmosphere) {
    struct Ring {
        float Radius;  ///< in radii of the disc
        float Whiteness;
        float Alpha;
    };
    constexpr uint32_t sides = 32;
    const Quaternion facing = Quaternion::LookRotation(atmosphere.ToSun());
    // The points lie on a plane at distance 1, so the tangent turns the disc's angular radius, in
    // degrees, into a length.
    const float discRadius = std::tan(atmosphere.SunSize * Deg2Rad);
    const float halo = Clamp(atmosphere.SunIntensity, 0.35f, 1);

    // The alpha falls steeply from 1 to 1.07 radii, which softens the disc's edge, and then slowly
    // to 0 as the halo.
    for (const Ring ring : {Ring{0, 0.9f, 1}, Ring{1, 0.7f, 1}, Ring{1.07f, 0.3f, 0.6f * halo},
                            Ring{1.6f, 0.1f, 0.33f * halo}, Ring{2.8f, 0, 0.13f * halo}, Ring{5.5f, 0, 0}}) {
        const Color color = Lerp(atmosphere.SunColor, Color::White, ring.Whiteness);
        for (uint32_t side = 0; side < sides; ++side) {
            const float angle = 2 * Pi * side / sides;
            const Vector3 direction =
                facing * Vector3(Vector2(std::cos(angle), std::sin(angle)) * discRadius * ring.Radius, 1);
            // The sun fades out towards the horizon: its vertices are clear at a height of 0 and
            // complete from 1/30.
            list.AddVertex(direction, {}, color.WithAlpha(ring.Alpha * Clamp01(direction.y * 30)));
        }
        // The centre is a ring of 32 equal points without a ring of the sun before it. Joining it
        // would stretch quads to the stars or the gradient.
        if (ring.Radius > 0) JoinRings(list, sides);
    }
}

/// One rounded heap of a cloud, standing on its flat base. Sizes are in half widths of the cloud.
struct Puff {
    float Center = 0;
    float Radius = 0;
    float Brightness = 1;
};

/// Where a cloud is, and how large.
struct CloudPlace {
    float Elevation = 0;  ///< degrees, of its base
    float Heading = 0;
    float HalfWidth = 0;  ///< degrees
    float Flattening = 1;
};

void AddPuff(TriangleList& list, const Atmosphere& atmosphere, const CloudPlace& place, const Puff& puff) {
    constexpr uint32_t arcPoints = 13;
    constexpr float overhang = 0.3f;  // radians by which the arc curls under at each end

    constexpr float feather = 0.16f;  // degrees; a blurred rim stands in for anti-aliasing

    // Low clouds take on more of the sky behind them, as if through haze: a base at 3 degrees
    // keeps 0.65 of its own colour.
    const float clearness = Lerp(0.5f, 1.0f, place.Elevation / 10);
    const float radius = puff.Radius * place.HalfWidth;
    // The centre is raised by just as much as the ends of the arc dip below it, so every puff of a
    // cloud stands at height 0.
    const Vector2 center(puff.Center * place.HalfWidth, radius * std::sin(overhang) * place.Flattening);
    const auto add = [&](Vector2 point, float alpha) {
        const Vector3 direction = Direction(place.Elevation + point.y, place.Heading + point.x);
        const Color underside =
            Lerp(atmosphere.CloudColor, Lerp(atmosphere.SkyColor, atmosphere.FogColor, 0.6f), 0.45f);
        // With a half width of 10, a point 0.65 degrees up gets half the light and one at 2.6 all
        // of it. The clamp also keeps the root from a negative number, as the feather reaches
        // below the base.
        const float light = std::sqrt(Clamp01(point.y / (0.26f * place.HalfWidth))) * puff.Brightness;
        const Color color =
            Lerp(SkyColorAt(atmosphere, direction), Lerp(underside, atmosphere.CloudColor, light), clearness);
        return list.AddVertex(direction, {}, color.WithAlpha(alpha));
    };

    const uint32_t middle = add(center + Vector2(0, radius * 0.15f), 1);
    for (const float rim : {0.0f, feather}) {
        for (uint32_t i = 0; i < arcPoints; ++i) {
            const float angle = Lerp(-overhang, Pi + overhang, static_cast<float>(i) / (arcPoints - 1));
            const Vector2 out(std::cos(angle), std::sin(angle));
            // The two ends are feathered straight down and outwards, which keeps the underside
            // level.
            const bool onBase = i == 0 || i == arcPoints - 1;
            add(center + Vector2(out.x, out.y * place.Flattening) * radius + (onBase ? Vector2(out.x, -1) : out) * rim,
                rim > 0 ? 0 : 1);
        }
    }
    // The fan wraps from the last point to the first, and so closes the puff along its base.
    for (uint32_t i = 0; i < arcPoints; ++i) list.AddTriangle(middle, middle + 1 + i, middle + 1 + (i + 1) % arcPoints);
    // This needs the two arcs to be the last vertices in the list, the solid one before the clear
    // one.
    JoinRings(list, arcPoints);
}

void AddClouds(TriangleList& list, const Atmosphere& atmosphere) {
    constexpr float goldenAngle = 137.508f;  // spreads any number of clouds evenly
    Random random(11);
    // With a count of 0 the loop does not run, so the division by it below is not reached.
    const int count = static_cast<int>(Clamp01(atmosphere.Clouds) * MostClouds);
    for (int cloud = 0; cloud < count; ++cloud) {
        // Lowest first: those are the farthest, so they are small and lie behind the others.
        const float height = std::pow((cloud + 0.5f) / count, 1.5f);
        const CloudPlace place{Lerp(3, 24, height), cloud * goldenAngle + random.Range(-8.0f, 8.0f),
                               Lerp(4.5f, 10, height) * random.Range(0.7f, 1.3f),
                               Lerp(0.5f, 0.72f, height) * random.Range(0.85f, 1.15f)};
        const float lean = random.Range(-0.35f, 0.35f);
        for (Puff puff : {Puff{lean, 0.46f, 1}, Puff{-0.42f, 0.32f, 0.9f}, Puff{0.45f, 0.3f, 0.92f},
                          Puff{-0.78f, 0.17f, 1}, Puff{0.78f, 0.16f, 1}, Puff{-lean, 0.24f, 1.1f}}) {
            puff.Radius *= random.Range(0.9f, 1.2f);
            AddPuff(list, atmosphere, place, puff);
        }
    }
}

}  // namespace

TriangleList BuildSkyDome(const Atmosphere& atmosphere) {
    TriangleList list;
    AddGradient(list, atmosphere);
    // The new batch begins where the gradient's indices end. `ViewPainter::PaintSky` tells the
    // blended batch by this start above 0.
    list.Batches.push_back({.FirstIndex = static_cast<uint32_t>(list.Indices.size())});
    AddStars(list, atmosphere);
    if (atmosphere.SunSize > 0) AddSun(list, atmosphere);
    AddClouds(list, atmosphere);
    return list;
}

}  // namespace engine
