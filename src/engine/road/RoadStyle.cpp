/*
 * Ties the fields of a road theme to the names and ranges under which content gives them.
 * `RoadStyle` holds its surfaces in a map and its fixtures in a list, so the descriptions of those
 * two types serve the entries nested in a style. Of the three, the style alone is registered here.
 * Each name is a string apart from its member, so renaming a member leaves the name in content as
 * it was.
 */
#include "engine/road/RoadStyle.h"

#include "engine/Core.h"
#include "engine/mesh/Mesh.h"
#include "engine/road/Generated.h"

namespace engine {

void RoadSurface::Describe(Type<RoadSurface>& type) {
    type.Field("Tint", &RoadSurface::Tint, engine::ranges::Shares);
    type.Field("Patchiness", &RoadSurface::Patchiness, engine::ranges::Shares);
    type.Field("Markings", &RoadSurface::Markings);
    type.Field("Template", &RoadSurface::Template).Kind(ColliderTemplate);
}

void RoadFixture::Describe(Type<RoadFixture>& type) {
    type.Field("Model", &RoadFixture::Model);
    type.Field("Every", &RoadFixture::Every, ranges::Sizes);
    // A position along the road rather than a spacing, hence the range of offsets where `Every`
    // takes that of sizes.
    type.Field("First", &RoadFixture::First, ranges::Offsets);
    type.Field("BothSides", &RoadFixture::BothSides);
}

void RoadStyle::Describe(Type<RoadStyle>& type) {
    type.Field("Surfaces", &RoadStyle::Surfaces);
    type.Field("WallTemplate", &RoadStyle::WallTemplate).Kind(ColliderTemplate);
    type.Field("Lines", &RoadStyle::Lines, engine::ranges::Shares);
    type.Field("Dashes", &RoadStyle::Dashes, engine::ranges::Shares);
    type.Field("GlowingLines", &RoadStyle::GlowingLines);
    type.Field("Kerb", &RoadStyle::Kerb, engine::ranges::Shares);
    type.Field("KerbStripe", &RoadStyle::KerbStripe, engine::ranges::Shares);
    type.Field("Ramp", &RoadStyle::Ramp, engine::ranges::Shares);
    type.Field("RampStripe", &RoadStyle::RampStripe, engine::ranges::Shares);
    type.Field("Barrier", &RoadStyle::Barrier);
    type.Field("BarrierColor", &RoadStyle::BarrierColor, engine::ranges::Shares);
    type.Field("BarrierStripe", &RoadStyle::BarrierStripe, engine::ranges::Shares);
    // Optional, so leaving it out is distinct from giving black.
    type.Field("LightStrip", &RoadStyle::LightStrip, engine::ranges::Shares);
    type.Field("Edge", &RoadStyle::Edge, engine::ranges::Shares);
    type.Field("Structure", &RoadStyle::Structure, engine::ranges::Shares);
    type.Field("Tunnel", &RoadStyle::Tunnel, engine::ranges::Shares);
    type.Field("TunnelLight", &RoadStyle::TunnelLight, engine::ranges::Shares);
    // 0 has a meaning of its own: `PlanSupports` returns an empty list for it before it would
    // divide by the spacing.
    type.Field("SupportSpacing", &RoadStyle::SupportSpacing, engine::ranges::Sizes);
    type.Field("SupportDepth", &RoadStyle::SupportDepth, engine::ranges::Sizes);
    type.Field("Fixtures", &RoadStyle::Fixtures);
    type.Field("FixturePost", &RoadStyle::FixturePost);
    type.Field("BendSign", &RoadStyle::BendSign);
    type.Field("Chevron", &RoadStyle::Chevron);
    type.Field("RampSign", &RoadStyle::RampSign);
}
ENGINE_REGISTER(RoadStyle);

}  // namespace engine
