/*
 * Answers what the ground is made of at a position, as a configuration fetched from
 * GroundDetection. One kind of entity has a single type all over; the other turns the position
 * into a weight map texel, takes that texel's strongest layer and maps the layer to a type.
 * Created prepares the layer map, the texel cache and its steps, which queries then only read.
 */
#include "vehicle/core/ground/GroundEntities.h"

#include <algorithm>

#include "engine/physics/Terrain.h"
#include "engine/physics/TerrainData.h"
#include "vehicle/core/ground/GroundDetection.h"

namespace Rudvane {

using namespace engine;

ENGINE_REGISTER(ObjectGroundEntity);
ENGINE_REGISTER(TerrainGroundEntity);

void ObjectGroundEntity::Describe(engine::Type<ObjectGroundEntity>& type) {
    type.Field("GroundType", &ObjectGroundEntity::GroundType);
    type.Bare("GroundType");
}

void TerrainGroundEntity::TerrainGroundConfig::Describe(engine::Type<TerrainGroundConfig>& type) {
    type.Field("Caption", &TerrainGroundConfig::Caption);
    type.Field("TextureIndex", &TerrainGroundConfig::TextureIndex);
    type.Field("GroundType", &TerrainGroundConfig::GroundType);
}

void TerrainGroundEntity::Describe(engine::Type<TerrainGroundEntity>& type) {
    type.Field("DefaultType", &TerrainGroundEntity::DefaultType);
    type.Field("GroundConfigs", &TerrainGroundEntity::GroundConfigs);
    type.Field("DominateTextures", &TerrainGroundEntity::DominateTextures);
    type.Field("StepX", &TerrainGroundEntity::StepX, ranges::Sizes);
    type.Field("StepZ", &TerrainGroundEntity::StepZ, ranges::Sizes);
    type.Operation("CacheDominantTextures", &TerrainGroundEntity::CacheDominantTextures);
}

std::shared_ptr<const GroundConfig> ObjectGroundEntity::GetGroundConfig(Vector3) const {
    return GroundDetection::GetGroundConfig(GroundType);
}

void TerrainGroundEntity::Created() {
    for (const TerrainGroundConfig& config : GroundConfigs) {
        // The first entry for a layer wins: emplace leaves it in place when a later one has the
        // same index, and the later one is only logged.
        if (GroundConfigsDictionary.emplace(config.TextureIndex, config.GroundType).second) continue;
        Log::Error("[TerrainGroundDetection.GroundConfigs] The value [{}] is already in the dictionary",
                   int{config.TextureIndex});
    }
    ReadTerrain();
    // A saved cache is kept if its count fits the weight map, so new weights at the same size need
    // CacheDominantTextures run again.
    const bool cacheFits = std::ssize(DominateTextures) == _data->WeightMapWidth() * _data->WeightMapHeight();
    if (!cacheFits || StepX <= 0 || StepZ <= 0) CacheDominantTextures();
}

void TerrainGroundEntity::ReadTerrain() {
    _data = Find<Terrain>()->Data();
    TerrainPos = GetTransform().Position();
}

void TerrainGroundEntity::CacheDominantTextures() {
    ReadTerrain();
    const int width = _data->WeightMapWidth();
    const int height = _data->WeightMapHeight();
    StepX = _data->Size.x / static_cast<float>(std::max(width, 1));
    StepZ = _data->Size.z / static_cast<float>(std::max(height, 1));
    DominateTextures.clear();
    for (int x = 0; x < width; ++x) {
        for (int z = 0; z < height; ++z) {
            const std::vector<float> weights = _data->WeightsAt(x, z);
            const auto strongest = std::max_element(weights.begin(), weights.end());
            // Equal weights give the lowest index, and a texel without weights reads as layer 0.
            DominateTextures.push_back(static_cast<std::uint8_t>(strongest - weights.begin()));
        }
    }
    Log::Info("Dominant textures cached");
}

std::shared_ptr<const GroundConfig> TerrainGroundEntity::GetGroundConfig(Vector3 position) const {
    // A weight map without texels leaves the cache empty, and the clamps below would have no valid
    // range.
    if (DominateTextures.empty()) return GroundDetection::GetGroundConfig(DefaultType);
    const int height = _data->WeightMapHeight();
    // With the terrain at x 100 and a step of 2 m, a position at 105 gives 2.5 and so column 2.
    const int x = Clamp(FloorToInt((position.x - TerrainPos.x) / StepX), 0, _data->WeightMapWidth() - 1);
    const int z = Clamp(FloorToInt((position.z - TerrainPos.z) / StepZ), 0, height - 1);
    // The index follows the order of the caching loops: with a height of 512, x 2 and z 3 lie at 2
    // * 512 + 3 = 1027.
    const auto layer = GroundConfigsDictionary.find(DominateTextures.at(static_cast<std::size_t>(x * height + z)));
    return GroundDetection::GetGroundConfig(layer == GroundConfigsDictionary.end() ? DefaultType : layer->second);
}

}  // namespace Rudvane
