#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

/// Which areas of the navigation mesh a query may use, and what each costs per metre.
struct NavigationFilter {
    static constexpr int AreaCount = 32;
    static constexpr int AllAreas = -1;

    /// An area mask is all the filter that most queries need, so it converts.
    NavigationFilter(int areaMask = AllAreas) : AreaMask(areaMask) { AreaCosts.fill(1); }

    int AreaMask;  ///< one bit per area
    std::array<float, AreaCount> AreaCosts;
};

/// A way across the navigation mesh.
struct NavigationPath {
    /// A partial path ends as near to the goal as it can get.
    enum class State { Complete, Partial, Invalid };

    State Status = State::Invalid;
    std::vector<Vector3> Corners;  ///< from the start to the end
};

/// Queries on the enabled `NavigationSurface`s of the scene.
class Navigation {
public:
    /// The nearest point of the mesh, if there is one within `maxDistance`.
    static std::optional<Vector3> SamplePosition(Vector3 position, float maxDistance,
                                                 const NavigationFilter& filter = {});
    /// Invalid unless both ends lie near the same surface.
    static NavigationPath CalculatePath(Vector3 from, Vector3 to, const NavigationFilter& filter = {});
};

}  // namespace engine
