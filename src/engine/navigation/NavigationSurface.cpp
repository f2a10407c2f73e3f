/*
 * Gathers the colliders below a surface into triangles and keeps the mesh built from them until a
 * rebuild is asked for. Surfaces enter a shared list when enabled and leave it when disabled, and
 * that list is what navigation queries go through.
 */
#include "engine/navigation/NavigationSurface.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

namespace engine {
namespace {

struct EnabledSurfaces {
    std::vector<NavigationSurface*> List;
};

}  // namespace

void NavigationAgent::Describe(Type<NavigationAgent>& type) {
    type.Field("Radius", &NavigationAgent::Radius, engine::ranges::Sizes);
    type.Field("Height", &NavigationAgent::Height, engine::ranges::Sizes);
    type.Field("StepHeight", &NavigationAgent::StepHeight, engine::ranges::Sizes);
    type.Field("SlopeLimit", &NavigationAgent::SlopeLimit, {0, 90});
}

std::string NavigationArea::Validate() const {
    return Area >= 0 && Area < NavigationFilter::AreaCount ? "" : "Area must lie in 0 to 31";
}

void NavigationArea::Describe(Type<NavigationArea>& type) {
    type.Field("Area", &NavigationArea::Area, ValueRange{0, NavigationFilter::AreaCount - 1});
}

// This is the live list, so no surface may be enabled or disabled while a caller loops over it.
const std::vector<NavigationSurface*>& NavigationSurface::All() {
    return Service<EnabledSurfaces>().List;
}

const NavigationMesh* NavigationSurface::GetMesh() {
    // The flag is set whatever the build returns, so a surface with nowhere to stand is not built
    // anew at each query.
    if (!std::exchange(_isBuilt, true)) _mesh = NavigationMesh::Build(CollectTriangles(), Agent);
    return _mesh.get();
}

std::string NavigationSurface::Validate() const {
    // A NaN or an infinity in any term leaves the sum not finite, so one test covers all four.
    const bool isUsable = Agent.Radius >= 0 && Agent.Height > 0 && Agent.StepHeight >= 0 &&
                          std::isfinite(Agent.Radius + Agent.Height + Agent.StepHeight + Agent.SlopeLimit);
    return isUsable ? "" : "the Agent's sizes must be finite, and its Height positive";
}

void NavigationSurface::Describe(Type<NavigationSurface>& type) {
    type.Field("Agent", &NavigationSurface::Agent);
    type.Field("Layers", &NavigationSurface::Layers);
    type.Operation("Rebuild", &NavigationSurface::Rebuild);
}

void NavigationSurface::Enabled() {
    Service<EnabledSurfaces>().List.push_back(this);
}

void NavigationSurface::Disabled() {
    // The list holds plain pointers, which would dangle if a surface went away without this.
    std::erase(Service<EnabledSurfaces>().List, this);
}

std::vector<NavigationTriangle> NavigationSurface::CollectTriangles() const {
    std::vector<NavigationTriangle> triangles;
    for (const Ref<Collider>& collider : FindAllInChildren<Collider>()) {
        // Triggers block nothing, and a collider with a body may move, which a mesh built once
        // could not follow.
        if (collider->IsTrigger() || collider->Body() || !Layers.Contains(collider->GetSceneObject().Layer())) continue;
        const auto area = collider->FindInParents<NavigationArea>();
        const std::vector<Vector3> corners = collider->Triangulate();
        // The corners are a flat list, three to a triangle: 6 corners make 2 triangles.
        for (size_t i = 0; i < corners.size(); i += 3) {
            triangles.push_back({{corners[i], corners[i + 1], corners[i + 2]}, area ? area->Area : 0});
        }
    }
    return triangles;
}

ENGINE_REGISTER(NavigationArea);
ENGINE_REGISTER(NavigationSurface);

}  // namespace engine
