/*
 * Registers `VehicleSFX`, which adds the `IVehicleSFX` interface to the chassis sounds.
 */
#include "vehicle/sound/VehicleSFX.h"

namespace Rudvane {

ENGINE_REGISTER(VehicleSFX);

}  // namespace Rudvane
