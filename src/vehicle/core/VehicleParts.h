#pragma once

#include "engine/core/Enum.h"
#include "engine/math/Vector3.h"

namespace engine {
struct Collision;
}

namespace Rudvane {

ENGINE_ENUM(GlassShardsType, None, Easy, Medium, Hard);

/// What the body, its glass and the player rig ask of a vehicle's sound component.
class IVehicleSFX {
public:
    virtual void PlayGlassShards(GlassShardsType type, engine::Vector3 position) = 0;
    virtual void AddStudioListiner() = 0;
    virtual void RemoveStudioListiner() = 0;

protected:
    ~IVehicleSFX() = default;
};

/// What the body and its loose parts ask of a vehicle's damage controller.
class IVehicleDamage {
public:
    virtual void OnCollision(const engine::Collision& collision, bool fromStayCollistion) = 0;
    virtual void RestoreCar() = 0;

protected:
    ~IVehicleDamage() = default;
};

}  // namespace Rudvane
