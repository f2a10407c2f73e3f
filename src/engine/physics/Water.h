#pragma once

#include <optional>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

/// Still water in a box on its object: its surface lies level at the top of the box, and a ragdoll that comes into it
/// floats up to the surface. The box may take in land that rises out of the water: nothing lies inside that.
class Water : public Component {
public:
    Vector3 Center;  ///< of the box, local to the object
    Vector3 Size;    ///< m, local

    /// The height of the surface above `point`, where the point lies in some water.
    static std::optional<float> SurfaceAbove(Vector3 point);

    static void Describe(Type<Water>& type);

protected:
    void Enabled() override;
    void Disabled() override;
};

}  // namespace engine
