#pragma once

#include "vehicle/sound/ChassisSounds.h"

namespace Rudvane {

/// The sound component that a vehicle, its glass and the player rig look for.
class VehicleSFX : public ChassisSounds, public IVehicleSFX {
public:
    void PlayGlassShards(GlassShardsType type, engine::Vector3 position) final {
        ChassisSounds::PlayGlassShards(type, position);
    }
    void AddStudioListiner() final { ChassisSounds::AddStudioListiner(); }
    void RemoveStudioListiner() final { ChassisSounds::RemoveStudioListiner(); }
};

}  // namespace Rudvane
