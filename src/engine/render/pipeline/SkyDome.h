#pragma once

#include "engine/render/Atmosphere.h"
#include "engine/render/TriangleList.h"

namespace engine {

/// The sky as coloured triangles around the origin, which cost a pixel far less than a shader that works it out.
/// The first batch is the opaque gradient; the second, blended over it, holds the stars, the sun and the clouds.
TriangleList BuildSkyDome(const Atmosphere& atmosphere);

}  // namespace engine
