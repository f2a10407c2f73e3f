/*
 * Looks up how tyres behave on a given ground. On waking, the listed configs are copied into a
 * table by type, with one of them as the default. Wheels ask for the ground component of the
 * object they touch and fall back on the default when there is none.
 */
#include "vehicle/core/ground/GroundDetection.h"

#include "vehicle/core/Settings.h"
#include "vehicle/core/StepOrder.h"
#include "vehicle/core/ground/GroundEntities.h"

namespace Rudvane {

using namespace engine;

ENGINE_REGISTER(GroundDetection);

void GroundDetection::Describe(engine::Type<GroundDetection>& type) {
    type.Extends<Singleton>();
    type.ExecutionOrder(StepOrder::Ground);
    type.Field("DefaultGroundType", &GroundDetection::DefaultGroundType);
    type.Field("Configs", &GroundDetection::Configs);
}

void GroundDetection::AwakeSingleton() {
    for (const GroundConfig& config : Configs) {
        // The first config of a type wins and a duplicate is only logged. Sharing one copy per
        // type lets wheels detect a change of ground by comparing pointers.
        const bool added = ConfigsDict.emplace(config.GroundType, std::make_shared<GroundConfig>(config)).second;
        if (!added) Log::Error("Has duplicate type configs");
    }

    // The index operator adds an empty entry when the type is missing, and the reference lets the
    // substitute below fill that same entry.
    std::shared_ptr<const GroundConfig>& fallback = ConfigsDict[DefaultGroundType];
    if (!fallback) {
        Log::Error("[GroundDetection] No config for the default ground type {}", EnumName(DefaultGroundType));
        fallback = std::make_shared<GroundConfig>(GroundConfig{.GroundType = DefaultGroundType, .WheelStiffness = 1});
    }
    DefaultGroundConfig = fallback;
}

std::shared_ptr<const GroundConfig> GroundDetection::GetDefaultGroundConfig() {
    if (!Instance()) {
        // Created on first demand, so a wheel can ask for the default in a scene that has no table
        // yet.
        Instantiate(B::ResourcesSettings().DefaultGroundDetection);
        Log::Info("GroundDetection has been created");
    }
    return Instance()->DefaultGroundConfig;
}

std::shared_ptr<const GroundConfig> GroundDetection::GetGroundConfig(GroundType type) {
    const GroundDetection* table = InstanceOrError();
    if (!table) return std::make_shared<GroundConfig>();
    const auto found = table->ConfigsDict.find(type);
    return found == table->ConfigsDict.end() ? table->DefaultGroundConfig : found->second;
}

Ref<IGroundEntity> GroundDetection::GetGroundEntity(const SceneObject& object) {
    GroundDetection* table = InstanceOrError();
    if (!table) return nullptr;
    // A miss is stored as well, so objects without a ground component are searched only once. A
    // component added to an object after its first lookup goes unnoticed.
    const auto [entry, isNew] = table->GroundsDictionary.try_emplace(object.InstanceId());
    if (isNew) entry->second = object.Find<IGroundEntity>();
    return entry->second;
}

GroundDetection* GroundDetection::InstanceOrError() {
    if (!Instance()) Log::Error("Scene without GroundDetection");
    return Instance().Get();
}

}  // namespace Rudvane
