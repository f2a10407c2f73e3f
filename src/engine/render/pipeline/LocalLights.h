#pragma once

#include <vector>

#include "engine/math/Frustum.h"
#include "engine/render/pipeline/Shaders.h"

namespace engine {

/// The spot and point lights that shine into one view, nearest to the camera first.
class LocalLights {
public:
    using Set = uint32_t;  ///< one bit for each light

    LocalLights(const Frustum& view, Vector3 eye, int mostOnOneMesh);

    Set Reaching(const Bounds& bounds) const;
    void Write(Set lights, DrawConstants& constants) const;

private:
    struct Shining {
        LightConstants Constants;
        Vector3 Center;  ///< of a sphere around all that it lights
        float Radius = 0;
        float Distance = 0;
    };

    std::vector<Shining> _lights;
    int _mostOnOneMesh;
};

}  // namespace engine
