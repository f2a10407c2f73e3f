#include "engine/road/RoadStyle.h"

#include "engine/Core.h"
#include "engine/mesh/Mesh.h"

namespace engine {

void RoadSurface::Describe(Type<RoadSurface>& type) {
    type.Field("Tint", &RoadSurface::Tint);
    type.Field("Patchiness", &RoadSurface::Patchiness);
    type.Field("Markings", &RoadSurface::Markings);
    type.Field("Template", &RoadSurface::Template);
}

void RoadFixture::Describe(Type<RoadFixture>& type) {
    type.Field("Model", &RoadFixture::Model);
    type.Field("Every", &RoadFixture::Every, ranges::Sizes);
    type.Field("First", &RoadFixture::First, ranges::Offsets);
    type.Field("BothSides", &RoadFixture::BothSides);
}

void RoadStyle::Describe(Type<RoadStyle>& type) {
    type.Field("Surfaces", &RoadStyle::Surfaces);
    type.Field("WallTemplate", &RoadStyle::WallTemplate);
    type.Field("Lines", &RoadStyle::Lines);
    type.Field("Dashes", &RoadStyle::Dashes);
    type.Field("GlowingLines", &RoadStyle::GlowingLines);
    type.Field("Kerb", &RoadStyle::Kerb);
    type.Field("KerbStripe", &RoadStyle::KerbStripe);
    type.Field("Ramp", &RoadStyle::Ramp);
    type.Field("RampStripe", &RoadStyle::RampStripe);
    type.Field("Barrier", &RoadStyle::Barrier);
    type.Field("BarrierColor", &RoadStyle::BarrierColor);
    type.Field("BarrierStripe", &RoadStyle::BarrierStripe);
    type.Field("LightStrip", &RoadStyle::LightStrip);
    type.Field("Edge", &RoadStyle::Edge);
    type.Field("Structure", &RoadStyle::Structure);
    type.Field("Tunnel", &RoadStyle::Tunnel);
    type.Field("TunnelLight", &RoadStyle::TunnelLight);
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
