#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/TerrainData.h"

namespace engine {

/// Solid ground in the form of a height field, with its corner at the object's position.
class Terrain : public Collider {
public:
    Ref<TerrainData> Data() const { return _data; }
    void SetData(Ref<TerrainData> data);

    static void Describe(Type<Terrain>& type);

private:
    std::unique_ptr<simulation::Geometry> BuildGeometry(Vector3 scale, bool isDynamic) const override;

    Ref<TerrainData> _data;
};

}  // namespace engine
