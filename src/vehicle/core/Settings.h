#pragma once

#include "engine/Core.h"
#include "vehicle/core/helpers/ValueTypes.h"

namespace engine {
class Camera;
}

namespace Rudvane {

class GroundDetection;
class PlayerController;
class VehicleController;

ENGINE_ENUM(MeasurementSystem, KM, Mile);

/// What holds for all vehicles.
class GameSettings : public engine::Asset {
public:
    MeasurementSystem EnumMeasurementSystem = MeasurementSystem::KM;
    Layer LayerForAiDetection;  ///< of the trigger box by which computer drivers see a vehicle
    std::vector<engine::Ref<VehicleController>> AvailableVehicles;  ///< the templates that the demo may spawn

    static bool IsMobilePlatform();

    static void Describe(engine::Type<GameSettings>& type);
};

/// The templates that are instantiated when a scene lacks one of its own.
class ResourcesSettings : public engine::Asset {
public:
    engine::Ref<PlayerController> PlayerControllerTemplate;
    engine::Ref<PlayerController> PlayerControllerTemplate_ForMobile;
    engine::Ref<engine::Camera> DRVMainCamera;
    engine::Ref<GroundDetection> DefaultGroundDetection;

    static void Describe(engine::Type<ResourcesSettings>& type);
};

/// Layer masks that scenes can share.
class LayerSettings : public engine::Asset {
public:
    engine::LayerMask ResetCarTrigger;
    engine::LayerMask RoadMask;
    engine::LayerMask VehicleMask;

    static void Describe(engine::Type<LayerSettings>& type);
};

/// The root of the vehicle settings: the data asset "vehicles/Settings".
class Settings : public engine::Asset {
public:
    engine::Ref<Rudvane::GameSettings> GameSettings;
    engine::Ref<Rudvane::ResourcesSettings> ResourcesSettings;

    static void Describe(engine::Type<Settings>& type);
};

/// Short access to the vehicle settings, which are read as the game launches.
class B {
public:
    /// Reads the settings once, and says whether they are there to use. A file with faults has told them at its line.
    static bool ReadSettings();
    static Rudvane::GameSettings& GameSettings() { return *Settings().GameSettings; }
    static Rudvane::ResourcesSettings& ResourcesSettings() { return *Settings().ResourcesSettings; }

private:
    static Rudvane::Settings& Settings();
};

}  // namespace Rudvane
