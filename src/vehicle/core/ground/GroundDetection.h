#pragma once

#include <map>
#include <memory>
#include <unordered_map>

#include "vehicle/core/ground/GroundConfig.h"
#include "vehicle/core/helpers/Singleton.h"

namespace Rudvane {

class IGroundEntity;

/// The scene's table of ground types. Configurations are shared, so a wheel may keep one beyond the table's life.
class GroundDetection : public Singleton<GroundDetection> {
public:
    GroundType DefaultGroundType = GroundType::Asphalt;  ///< where nothing else applies
    std::vector<GroundConfig> Configs;

    /// A scene without a table gets the one from the settings.
    static std::shared_ptr<const GroundConfig> GetDefaultGroundConfig();
    /// The default one for a type that has none.
    static std::shared_ptr<const GroundConfig> GetGroundConfig(GroundType type);
    /// Each object is searched only once.
    static engine::Ref<IGroundEntity> GetGroundEntity(const engine::SceneObject& object);

    static void Describe(engine::Type<GroundDetection>& type);

protected:
    void AwakeSingleton() override;

private:
    static GroundDetection* InstanceOrError();

    std::map<GroundType, std::shared_ptr<const GroundConfig>> ConfigsDict;
    std::unordered_map<int, engine::Ref<IGroundEntity>> GroundsDictionary;  ///< by the object's instance id
    std::shared_ptr<const GroundConfig> DefaultGroundConfig;
};

}  // namespace Rudvane
