/*
 * Finds the water surface over a point by testing the boxes of the enabled water components, which
 * join a shared roster when enabled and leave it when disabled.
 */
#include "engine/physics/Water.h"

#include "engine/Core.h"
#include "engine/render/Roster.h"

namespace engine {

void Water::Describe(Type<Water>& type) {
    type.Field("Center", &Water::Center, ranges::Offsets);
    type.Field("Size", &Water::Size, ranges::Sizes);
}
ENGINE_REGISTER(Water);

std::optional<float> Water::SurfaceAbove(Vector3 point) {
    for (const auto& [id, water] : Roster<Water>::Members()) {
        const Transform& transform = water->GetTransform();
        // The test runs in the object's own space, so a turned or scaled box needs no special
        // case. The first box in the roster that holds the point wins, and its faces count as
        // inside.
        const Vector3 local = transform.InverseTransformPoint(point) - water->Center;
        const Vector3 half = Abs(water->Size) / 2;
        if (std::abs(local.x) > half.x || std::abs(local.y) > half.y || std::abs(local.z) > half.z) continue;
        return transform.TransformPoint(water->Center + Vector3::Up * half.y).y;
    }
    return std::nullopt;
}

void Water::Enabled() {
    Roster<Water>::Join(*this);
}

void Water::Disabled() {
    Roster<Water>::Leave(*this);
}

}  // namespace engine
