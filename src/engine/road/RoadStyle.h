#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/core/Enum.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/mesh/SolidBox.h"

namespace engine {

class Mesh;
class SceneObject;

/// Something a road can be paved with.
struct RoadSurface {
    Color Tint = Color::Gray;
    float Patchiness = 0.02f;   ///< how much the brightness varies from patch to patch
    bool Markings = false;      ///< whether lines can be painted on it
    Ref<SceneObject> Template;  ///< for the object that gets the collider: gives it a layer and components

    static void Describe(Type<RoadSurface>& type);
};

/// A model repeated along the edges of a road. Models are made for the right edge, and mirrored for the left.
struct RoadFixture {
    Ref<Mesh> Model;
    float Every = 40;        ///< m
    float First = 0;         ///< m from the start
    bool BothSides = false;  ///< otherwise the sides take turns

    static void Describe(Type<RoadFixture>& type);
};

ENGINE_ENUM(BarrierShape, Wall, Rail);

/// How the roads of one theme look.
class RoadStyle : public Asset {
public:
    std::map<std::string, RoadSurface> Surfaces;
    Ref<SceneObject> WallTemplate;  ///< for the object that gets the collider of barriers and tunnels

    Color Lines = Color::White;
    Color Dashes = Color::White;
    bool GlowingLines = false;
    Color Kerb{0.9f, 0.2f, 0.2f};
    Color KerbStripe = Color::White;
    Color Ramp{1, 0.78f, 0.1f};
    Color RampStripe{0.16f, 0.16f, 0.2f};

    BarrierShape Barrier = BarrierShape::Wall;
    Color BarrierColor = Color::White;
    Color BarrierStripe{0.9f, 0.2f, 0.2f};  ///< the posts of a rail
    std::optional<Color> LightStrip;        ///< along walls

    Color Edge{0.9f, 0.2f, 0.2f};        ///< the sides of the deck and the ribs of tunnels
    Color Structure{0.8f, 0.8f, 0.78f};  ///< the underside, the supports and the outside of tunnels
    Color Tunnel{0.3f, 0.32f, 0.4f};     ///< the inside
    Color TunnelLight{1, 0.9f, 0.62f};
    float SupportSpacing = 26;  ///< m; 0 for none
    float SupportDepth = 22;    ///< m below the lowest point of the road

    std::vector<RoadFixture> Fixtures;
    /// What cars hit of each fixture and sign, in its model's space: the post that they all stand on.
    SolidBox FixturePost{{1.05f, 1.2f, 0}, {0.3f, 2.8f, 0.3f}};
    Ref<Mesh> BendSign;  ///< ahead of a bend to the left, on the right edge
    Ref<Mesh> Chevron;   ///< round the outside of that bend
    Ref<Mesh> RampSign;  ///< on both edges ahead of a ramp or gap

    static void Describe(Type<RoadStyle>& type);
};

}  // namespace engine
