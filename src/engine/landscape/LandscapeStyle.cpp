/*
 * Describes to the content system the fields that make up a landscape's style, with the range or
 * kind that each accepts, and checks what a range on a single field cannot express. The shape
 * steers the heights in `Ground`, the paint colours them, and the scatter rules and templates add
 * things, colliders and the depths.
 */
#include "engine/landscape/LandscapeStyle.h"

#include "engine/Core.h"
#include "engine/content/ReferenceKind.h"
#include "engine/mesh/Mesh.h"
#include "engine/physics/Collider.h"
#include "engine/road/Generated.h"

namespace engine {
namespace {

// Returns the reason for refusing an object, or an empty string if it will do. One trigger
// anywhere among its children is enough, and inactive ones count too.
std::string LacksTrigger(const Object& named) {
    const SceneObject* object = detail::ObjectNamedBy(named);
    if (!object) return "it has no trigger";
    for (const Ref<Collider>& collider : object->FindAllInChildren<Collider>(Inactive::Include))
        if (collider->IsTrigger()) return "";
    return "it has no trigger, to meet what falls past the land";
}

/// What lies below the land catches what falls from it, as it enters a trigger that the depths hold.
constexpr ReferenceKind Depths{"a catch for what falls", &LacksTrigger};

}  // namespace

void GroundShape::Describe(Type<GroundShape>& type) {
    type.Field("Clearance", &GroundShape::Clearance, engine::ranges::Sizes);
    // Height of the land above the water line where the road is at its lowest. A value below 0
    // puts that land under the line even without lakes or a sea.
    type.Field("Level", &GroundShape::Level, engine::ranges::Offsets);
    type.Field("Follow", &GroundShape::Follow, engine::ranges::Shares);
    type.Field("Bumps", &GroundShape::Bumps, engine::ranges::Sizes);
    type.Field("BumpSize", &GroundShape::BumpSize, engine::ranges::Sizes);
    type.Field("Hills", &GroundShape::Hills, engine::ranges::Sizes);
    type.Field("HillSize", &GroundShape::HillSize, engine::ranges::Sizes);
    // The hills grow smoothly from this distance to `HillsTo`. With 30 and 200 they have half
    // their height at 115 m.
    type.Field("HillsFrom", &GroundShape::HillsFrom, engine::ranges::Sizes);
    type.Field("HillsTo", &GroundShape::HillsTo, engine::ranges::Sizes);
    // 0 leaves the hills smooth. Other values step the hills alone, not the ground they stand on.
    type.Field("Terraces", &GroundShape::Terraces, engine::ranges::Sizes);
    type.Field("Lakes", &GroundShape::Lakes, engine::ranges::Shares);
    // Left of the road, none, or right.
    type.Field("SeaSide", &GroundShape::SeaSide, {-1, 1});
    // Has no effect while `SeaSide` is 0, as the sea is then skipped.
    type.Field("SeaFrom", &GroundShape::SeaFrom, engine::ranges::Sizes);
}

void GroundPaint::Describe(Type<GroundPaint>& type) {
    // The times of these gradients are metres above the water line or below it, and their colours lie within.
    type.Field("Land", &GroundPaint::Land, engine::ranges::Sizes);
    type.Field("Cliffs", &GroundPaint::Cliffs, engine::ranges::Sizes);
    // Degrees between a face and level ground, above which it takes its colour from `Cliffs`. At 0
    // nearly any tilt counts as a cliff.
    type.Field("CliffSlope", &GroundPaint::CliffSlope, {0, 90});
    type.Field("Patches", &GroundPaint::Patches, engine::ranges::Shares);
    type.Field("Speckle", &GroundPaint::Speckle, engine::ranges::Shares);
    // Optional. Without it no water is painted, the landscape gets no `Water` to float on, and the
    // solid ground is not raised to wading depth.
    type.Field("Water", &GroundPaint::Water, engine::ranges::Sizes);
}

void ScatterRule::Describe(Type<ScatterRule>& type) {
    type.Field("Models", &ScatterRule::Models);
    type.Field("Tints", &ScatterRule::Tints, engine::ranges::Shares);
    // `Validate` repeats these limits, so the two have to be changed together.
    type.Field("Density", &ScatterRule::Density, {0, 10000});
    type.Field("Distance", &ScatterRule::Distance, ranges::Sizes);
    type.Field("Height", &ScatterRule::Height, ranges::Offsets);
    type.Field("Scale", &ScatterRule::Scale, ranges::Scales);
    type.Field("Radius", &ScatterRule::Radius, ranges::Sizes);
    type.Field("MaxSlope", &ScatterRule::MaxSlope, ranges::Angles);
    type.Field("Clumping", &ScatterRule::Clumping, ranges::Factors);
    type.Field("Range", &ScatterRule::Range, ranges::Thresholds);
    type.Field("Facing", &ScatterRule::Facing);
    type.Field("Solids", &ScatterRule::Solids);
}

void LandscapeStyle::Describe(Type<LandscapeStyle>& type) {
    type.Field("Shape", &LandscapeStyle::Shape);
    type.Field("Paint", &LandscapeStyle::Paint);
    type.Field("Scatter", &LandscapeStyle::Scatter);
    type.Field("GroundTemplate", &LandscapeStyle::GroundTemplate).Kind(ColliderTemplate);
    // The `Depths` kind has `LacksTrigger` look at the template. The other two templates hold
    // colliders for the ground and for the scattered things.
    type.Field("DepthsTemplate", &LandscapeStyle::DepthsTemplate).Kind(Depths);
    type.Field("SolidsTemplate", &LandscapeStyle::SolidsTemplate).Kind(ColliderTemplate);
}
ENGINE_REGISTER(LandscapeStyle);

std::string LandscapeStyle::Validate() const {
    // Both sizes divide the place in the noise, so 0 would leave no usable height.
    if (Shape.BumpSize <= 0 || Shape.HillSize <= 0) return "bumps and hills need a size above 0";
    for (const ScatterRule& rule : Scatter) {
        if (rule.Models.empty()) return "a scatter rule needs a model";
        if (rule.Density < 0 || rule.Density > 10000) return "a scatter rule needs a density from 0 to 10000";
        // With three models, no solids, one or three are accepted, and two are refused because it
        // would be unclear which model goes without.
        if (rule.Solids.size() > 1 && rule.Solids.size() != rule.Models.size())
            return "a scatter rule needs one solid for each model, or one for them all";
    }
    return {};
}

}  // namespace engine
