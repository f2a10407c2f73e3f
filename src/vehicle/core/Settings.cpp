/*
 * Loads the vehicle settings asset and describes the fields of the settings classes. B reads the
 * root asset once into an engine service, and its accessors go through Settings(), which throws if
 * that read gave nothing. ReadSettings reports the same failure as false, so a caller can test for
 * it first.
 */
#include "vehicle/core/Settings.h"
#include "engine/content/ReferenceKind.h"

#include "engine/content/Content.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "vehicle/core/PlayerController.h"
#include "vehicle/core/VehicleController.h"
#include "vehicle/core/ground/GroundDetection.h"

namespace Rudvane {

ENGINE_REGISTER(GameSettings);
ENGINE_REGISTER(ResourcesSettings);
ENGINE_REGISTER(LayerSettings);
ENGINE_REGISTER(Settings);

namespace {

constexpr const char* SettingsPath = "vehicles/Settings";

/// Read once, so that a file with faults says so once and not at each use.
struct LoadedSettings {
    // The type is qualified because the member bears the same name.
    engine::Ref<Rudvane::Settings> Settings;
    bool Read = false;
};

}  // namespace

bool GameSettings::IsMobilePlatform() {
    // PlayerController chooses its rig template by this answer, so a touch device gets the mobile
    // rig.
    return engine::Service<engine::Input>().IsTouchDevice();
}

bool B::ReadSettings() {
    LoadedSettings& loaded = engine::Service<LoadedSettings>();
    // Read is set before the load begins, so a failed load is not tried again: later calls find
    // Read true and the reference still null.
    if (!std::exchange(loaded.Read, true)) loaded.Settings = engine::Content::Load<Rudvane::Settings>(SettingsPath);
    return loaded.Settings != nullptr;
}

Settings& B::Settings() {
    if (!ReadSettings())
        throw std::runtime_error(fmt::format("the vehicle settings {} could not be read", SettingsPath));
    return *engine::Service<LoadedSettings>().Settings;
}

void GameSettings::Describe(engine::Type<GameSettings>& type) {
    type.Field("EnumMeasurementSystem", &GameSettings::EnumMeasurementSystem);
    type.Field("LayerForAiDetection", &GameSettings::LayerForAiDetection);
    type.Field("AvailableVehicles", &GameSettings::AvailableVehicles);
}

void ResourcesSettings::Describe(engine::Type<ResourcesSettings>& type) {
    // CopiedPiece marks the references in this class, which are templates to instantiate and not
    // objects to use in place.
    type.Field("PlayerControllerTemplate", &ResourcesSettings::PlayerControllerTemplate).Kind(engine::CopiedPiece);
    type.Field("PlayerControllerTemplate_ForMobile", &ResourcesSettings::PlayerControllerTemplate_ForMobile)
        .Kind(engine::CopiedPiece);
    type.Field("DRVMainCamera", &ResourcesSettings::DRVMainCamera).Kind(engine::CopiedPiece);
    type.Field("DefaultGroundDetection", &ResourcesSettings::DefaultGroundDetection).Kind(engine::CopiedPiece);
}

// These masks are an asset of their own: the root below holds no reference to them, so B does not
// lead here.
void LayerSettings::Describe(engine::Type<LayerSettings>& type) {
    type.Field("ResetCarTrigger", &LayerSettings::ResetCarTrigger);
    type.Field("RoadMask", &LayerSettings::RoadMask);
    type.Field("VehicleMask", &LayerSettings::VehicleMask);
}

void Settings::Describe(engine::Type<Settings>& type) {
    // Both are needed because B dereferences them without a check of its own.
    type.Field("GameSettings", &Settings::GameSettings).Needed();
    type.Field("ResourcesSettings", &Settings::ResourcesSettings).Needed();
}

}  // namespace Rudvane
