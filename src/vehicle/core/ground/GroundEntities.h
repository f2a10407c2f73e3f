#pragma once

#include <map>
#include <memory>

#include "engine/Core.h"
#include "vehicle/core/ground/GroundConfig.h"

namespace engine {
class TerrainData;
}

namespace Rudvane {

/// Says what the ground is made of. It sits on the object that has the collider.
class IGroundEntity : public engine::Component {
public:
    virtual std::shared_ptr<const GroundConfig> GetGroundConfig(engine::Vector3 position) const = 0;
};

/// An object that is one type of ground all over.
class ObjectGroundEntity : public IGroundEntity {
public:
    Rudvane::GroundType GroundType = Rudvane::GroundType::Default;

    std::shared_ptr<const GroundConfig> GetGroundConfig(engine::Vector3 position) const override;

    static void Describe(engine::Type<ObjectGroundEntity>& type);
};

/// A terrain whose ground type follows, texel by texel, the layer that weighs most.
class TerrainGroundEntity : public IGroundEntity {
public:
    /// The ground type of one terrain layer.
    struct TerrainGroundConfig {
        std::string Caption;
        std::uint8_t TextureIndex = 0;
        Rudvane::GroundType GroundType = Rudvane::GroundType::Default;

        static void Describe(engine::Type<TerrainGroundConfig>& type);
    };

    GroundType DefaultType = GroundType::Asphalt;  ///< for a layer that is not listed
    std::vector<TerrainGroundConfig> GroundConfigs;
    /// The strongest layer of each texel, a column along z for each x. It is worked out at creation if missing.
    std::vector<std::uint8_t> DominateTextures;
    float StepX = 0;  ///< m per texel
    float StepZ = 0;

    /// A position beyond the edge reads as the nearest texel.
    std::shared_ptr<const GroundConfig> GetGroundConfig(engine::Vector3 position) const override;
    void CacheDominantTextures();

    static void Describe(engine::Type<TerrainGroundEntity>& type);

protected:
    void Created() override;

private:
    void ReadTerrain();

    std::map<int, GroundType> GroundConfigsDictionary;
    engine::Ref<engine::TerrainData> _data;
    engine::Vector3 TerrainPos;
};

}  // namespace Rudvane
