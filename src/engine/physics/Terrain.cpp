/*
 * Turns the surface of a TerrainData into triangle geometry under the object's scale, and calls
 * Reshape when the data is replaced through SetData.
 */
#include "engine/physics/Terrain.h"

#include "engine/mesh/MeshData.h"
#include "engine/physics/simulation/Geometry.h"

namespace engine {

void Terrain::SetData(Ref<TerrainData> data) {
    _data = data;
    Reshape();
}

void Terrain::Describe(Type<Terrain>& type) {
    type.Extends<Collider>();
    type.Field("Data", &Terrain::_data);
}

std::unique_ptr<simulation::Geometry> Terrain::BuildGeometry(Vector3 scale, bool) const {
    if (!_data) return nullptr;
    const MeshData surface = _data->BuildSurface();
    auto geometry = simulation::Geometry::Triangles(surface.Positions, surface.Indices, scale);
    // The null is logged and still returned, so a caller gets the same result as for a terrain
    // without data.
    if (!geometry) Log::Error("Terrain on '{}' refused a degenerate height field", ObjectName());
    return geometry;
}

ENGINE_REGISTER(Terrain);

}  // namespace engine
