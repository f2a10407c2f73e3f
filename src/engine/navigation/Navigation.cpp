/*
 * Answers queries by asking the mesh of each enabled surface in turn, skipping surfaces that have
 * none. Sampling compares all surfaces, while path finding stops at the first that gives a path.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavigationSurface.h"

namespace engine {

std::optional<Vector3> Navigation::SamplePosition(Vector3 position, float maxDistance, const NavigationFilter& filter) {
    std::optional<Vector3> nearest;
    // Written as a negation so that a NaN distance is refused too.
    if (!position.IsFinite() || !(maxDistance >= 0)) return nearest;
    for (NavigationSurface* surface : NavigationSurface::All()) {
        const NavigationMesh* mesh = surface->GetMesh();
        const auto point = mesh ? mesh->Sample(position, maxDistance, filter) : std::nullopt;
        if (point && (!nearest || Distance(*point, position) < Distance(*nearest, position))) nearest = point;
    }
    return nearest;
}

NavigationPath Navigation::CalculatePath(Vector3 from, Vector3 to, const NavigationFilter& filter) {
    if (!from.IsFinite() || !to.IsFinite()) return {};
    for (NavigationSurface* surface : NavigationSurface::All()) {
        const NavigationMesh* mesh = surface->GetMesh();
        NavigationPath path = mesh ? mesh->FindPath(from, to, filter) : NavigationPath();
        // A partial path counts as well, even if a later surface could give a complete one.
        if (path.Status != NavigationPath::State::Invalid) return path;
    }
    return {};
}

}  // namespace engine
